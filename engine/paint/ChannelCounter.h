#pragma once

#include <string_view>

namespace engine {

class PaintLayer;

// Reports the painted share of a layer's channels ("how much dust is left"), and can be pointed at another layer
// at any time (a detector retargets it to whatever layer it touches). The share is kept by the layer on every
// write, so it is always current and reading it is cheap; the enabled flag is the counter's own switch for
// displays and does not freeze the value. A counter whose layer ends watches nothing.
class ChannelCounter final {
public:
    ChannelCounter() = default;
    explicit ChannelCounter(PaintLayer* layer);
    ChannelCounter(const ChannelCounter&) = delete;
    ChannelCounter& operator=(const ChannelCounter&) = delete;
    ~ChannelCounter();

    // Null watches nothing.
    void Watch(PaintLayer* layer);
    PaintLayer* Layer() const { return layer; }

    // 0..1; 0 when watching nothing or for a channel the layer does not have.
    float Share(std::string_view channel) const;
    float AlphaShare() const { return Share("alpha"); }
    float BlueShare() const { return Share("blue"); }

    void SetEnabled(bool enabled) { isEnabled = enabled; }
    bool IsEnabled() const { return isEnabled; }

private:
    friend class PaintLayer;
    PaintLayer* layer = nullptr;
    bool isEnabled = true;
};

} // namespace engine
