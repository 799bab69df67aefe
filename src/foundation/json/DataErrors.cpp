/*
 * Builds an argument error's message, parameter name included, before that name is moved into its
 * field.
 */
#include "foundation/json/DataErrors.h"

#include <utility>

namespace foundation::json {

ArgumentError::ArgumentError(const std::string& message, std::string paramName)
    : DataError(message + " (parameter '" + paramName + "')"), paramName_(std::move(paramName)) {}

}  // namespace foundation::json
