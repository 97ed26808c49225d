// The body of an HTTP reply from the remote-values service, as the reply handling takes it: a body of any size and
// shape is parsed within the reply limits and taken into the remote store, or refused, and every value that got in
// reads as each kind.
#include "engine/json/SafeJson.h"
#include "engine/net/HttpTypes.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static fuzz::Services services;
    // A reply that arrived (HttpError::None, status 200): its body is all the handling reads.
    engine::HttpResponse reply;
    reply.statusCode = 200;
    reply.body.assign(reinterpret_cast<const char*>(data), size);
    const std::optional<nlohmann::json> document = engine::ParseOutsideJson(reply.body);
    services.remote->ClearValues();
    if (!document || !document->is_object())
        return 0;
    (void)services.remote->SetValues(*document);
    // The values that reached the store read as each kind.
    for (auto it = document->begin(); it != document->end(); ++it) {
        (void)services.remote->GetInt(it.key(), 0);
        (void)services.remote->GetDouble(it.key(), 0.0);
        (void)services.remote->GetBool(it.key(), false);
        (void)services.remote->GetString(it.key(), "");
    }
    return 0;
}
