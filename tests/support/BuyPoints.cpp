#include "tests/support/BuyPoints.h"

#include <algorithm>
#include <cctype>

#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "tests/support/ScriptedPlayer.h"

namespace testing_support {

BuyPoints::BuyPoints(engine::World& w, ScriptedPlayer& p, std::initializer_list<const char*> zoneNames, Signs s,
    int tries)
    : world(w)
    , person(p)
    , zones(zoneNames.begin(), zoneNames.end())
    , signs(s)
    , standTries(tries)
{
}

int BuyPoints::CostOf(const std::string& label, Signs signs)
{
    if (signs == Signs::Digits) {
        if (label.empty() || label.find_first_not_of("0123456789") != std::string::npos)
            return -1;
        return std::stoi(label);
    }
    if (label.empty() || label.find_first_not_of("0123456789.KM") != std::string::npos
        || !std::isdigit(static_cast<unsigned char>(label[0])))
        return -1;
    double value = std::stod(label);
    if (label.back() == 'K')
        value *= 1000.0;
    else if (label.back() == 'M')
        value *= 1000000.0;
    return static_cast<int>(value + 0.5);
}

std::vector<BuyPoints::Seen> BuyPoints::Shown() const
{
    std::vector<Seen> seen;
    for (const std::string& zonePath : zones) {
        engine::Object* zone = world.FindByName(zonePath);
        if (zone == nullptr)
            continue;
        for (engine::Object* block : zone->Children()) {
            engine::Object* point = block->Find("BuyPoint");
            if (point == nullptr || !point->ActiveInHierarchy())
                continue;
            const int cost = CostOf(person.TextOf(zonePath + "/" + block->Name() + "/BuyPoint/Sign/Face/Cost"), signs);
            if (cost < 0)
                continue;
            seen.push_back({ block->Name(), point->Position(), cost });
        }
    }
    return seen;
}

std::string BuyPoints::BuyCheapest() const
{
    std::vector<Seen> seen = Shown();
    if (seen.empty())
        return "(no buy point in view)";
    const Seen target
        = *std::min_element(seen.begin(), seen.end(), [](const Seen& a, const Seen& b) { return a.cost < b.cost; });
    if (!person.WalkTo(target.position, 20.0))
        return "(could not reach " + target.block + ", stuck at " + std::to_string(person.PlayerPosition().x) + ", "
            + std::to_string(person.PlayerPosition().z) + ")";
    for (int i = 0; i < standTries; ++i) {
        person.StandStill(0.1);
        std::vector<Seen> now = Shown();
        if (std::none_of(now.begin(), now.end(), [&](const Seen& p) { return p.block == target.block; }))
            return target.block;
    }
    return "(" + target.block + " was not bought)";
}

} // namespace testing_support
