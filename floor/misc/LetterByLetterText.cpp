/*
 * Start takes the whole text, blanks the component and hands the string to a routine that shows
 * ever longer prefixes of it.
 */
#include "floor/misc/LetterByLetterText.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "engine/ui/Text.h"

namespace game {

ENGINE_REGISTER_COMPONENT(LetterByLetterText);

void LetterByLetterText::Describe(engine::ComponentType<LetterByLetterText>& type)
{
    type.Field("letterDelay", &LetterByLetterText::letterDelay);
}

void LetterByLetterText::Start()
{
    engine::Text* text = GetObject().GetComponent<engine::Text>();
    if (text == nullptr)
        return;
    std::string full = text->GetText();
    text->SetText("");
    StartRoutine(Type(std::move(full)));
}

engine::Routine LetterByLetterText::Type(std::string full)
{
    for (size_t i = 0; i < full.size(); ++i) {
        if (i > 0)
            co_await engine::WaitSeconds(letterDelay);
        // Looked up again after each wait, since the text component may be gone by then; typing
        // then ends.
        engine::Text* text = GetObject().GetComponent<engine::Text>();
        if (text == nullptr)
            co_return;
        // Whole UTF-8 characters: continuation bytes go with the letter they belong to.
        size_t end = i + 1;
        while (end < full.size() && (static_cast<unsigned char>(full[end]) & 0xC0) == 0x80)
            ++end;
        text->SetText(full.substr(0, end));
        // With a two-byte letter first, bytes C3 A9, end goes from 1 to 2 and i becomes 1, so ++i
        // lands on the next letter.
        i = end - 1;
    }
}

} // namespace game
