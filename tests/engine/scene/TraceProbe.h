#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

// A trace of engine callbacks shared by the lifecycle tests, and a component that writes its own into it as
// "<object>.<callback>".
namespace trace_test {

inline std::vector<std::string>& Trace()
{
    static std::vector<std::string> trace;
    return trace;
}

class TraceProbe : public engine::Component {
public:
    void Awake() override { Log("Awake"); }
    void OnEnable() override { Log("OnEnable"); }
    void Start() override { Log("Start"); }
    void OnDisable() override { Log("OnDisable"); }
    void OnDestroy() override { Log("OnDestroy"); }

protected:
    void Log(const std::string& what) { Trace().push_back(GetObject().Name() + "." + what); }
};

} // namespace trace_test
