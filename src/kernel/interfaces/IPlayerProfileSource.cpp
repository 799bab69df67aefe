/*
 * Answers with an empty JSON object, {}, rather than a null value.
 */
#include "kernel/interfaces/IPlayerProfileSource.h"

#include "meta/Json.h"

namespace kernel {

meta::Json NullPlayerProfileSource::GetPlayerProfile() const { return meta::Json::object(); }

}  // namespace kernel
