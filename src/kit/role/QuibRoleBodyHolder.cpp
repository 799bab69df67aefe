/*
 * Prints the base holder's content, then both name maps one tab deeper, ending with the caller's
 * indentation for whatever follows.
 */
#include "kit/role/QuibRoleBodyHolder.h"

namespace role {

std::string QuibRoleBodyHolder::PrintContent(const std::string& indentations) const {
    const std::string deeper = indentations + "\t";
    return QuibHolderBase::PrintContent(indentations) + "\n" +
           PrintSubValues("bodyBones", bodyBones, deeper) +
           PrintSubValues("bodyRenderers", bodyRenderers, deeper) + indentations;
}

}  // namespace role
