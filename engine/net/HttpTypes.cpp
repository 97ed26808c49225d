/*
 * Turns an HttpError into its enumerator's name, as a string literal the caller must not free; a
 * value matching no case falls out of the switch and gives "Unknown".
 */
#include "engine/net/HttpTypes.h"

namespace engine {

const char* HttpErrorName(HttpError error)
{
    switch (error) {
    case HttpError::None:
        return "None";
    case HttpError::BadUrl:
        return "BadUrl";
    case HttpError::NotHttps:
        return "NotHttps";
    case HttpError::CouldNotConnect:
        return "CouldNotConnect";
    case HttpError::Tls:
        return "Tls";
    case HttpError::Timeout:
        return "Timeout";
    case HttpError::BodyTooLarge:
        return "BodyTooLarge";
    case HttpError::Transfer:
        return "Transfer";
    }
    return "Unknown";
}

} // namespace engine
