#include "engine/anim/ModelVariant.h"

#include <algorithm>

namespace engine {

void ModelVariant::SetIndex(int value)
{
    const int last = variants.empty() ? 0 : static_cast<int>(variants.size()) - 1;
    index = std::clamp(value, 0, last);
}

const std::string& ModelVariant::Current() const
{
    static const std::string kNone;
    if (index < 0 || index >= static_cast<int>(variants.size()))
        return kNone;
    return variants[static_cast<size_t>(index)];
}

} // namespace engine
