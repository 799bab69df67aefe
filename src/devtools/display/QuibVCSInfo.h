#pragma once
// Which build is running: the commit and the build time (UTC, "dd-MM-yyyy HH:mm"), as the build
// writes them into "quib_vcsinfo.json" in the packed data.
#include <string>

namespace devtools {

struct QuibVCSInfo {
    std::string CommitId;
    std::string LoadTime;

    template <class V>
    void Fields(V& v) {
        v("CommitId", CommitId);
        v("LoadTime", LoadTime);
    }
};

}  // namespace devtools
