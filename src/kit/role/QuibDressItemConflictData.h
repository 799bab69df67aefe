#pragma once
// A worn catalogue item that has to come off before another goes on.
namespace role {

class QuibDressItemHolder;

class QuibDressItemConflictData {
public:
    QuibDressItemHolder* itemHolder = nullptr;
};

}  // namespace role
