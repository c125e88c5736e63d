/*
 * Turns the system clock into a local calendar date, or 1970-01-01 when the conversion fails.
 */
#include "platform/Device.h"

#include <ctime>

namespace engine {

LocalDate Device::localDate() const {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    if (localtime_r(&now, &local) == nullptr) return {};
    // tm counts years from 1900 and months from 0.
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

}  // namespace engine
