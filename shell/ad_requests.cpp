/*
 * Passes on every second video call, and answers each request by showing or loading.
 */
#include "shell/ad_requests.hpp"

namespace tallowby::shell {

void AdRequests::videoAdFun() {
    // The count starts at 1, so the first call makes it 2 and requests; the second makes it 3 and
    // doesn't.
    if (++videoCnt_ % 2 == 0)
        request(platform::AdKind::Video, units_.videoID);
}

void AdRequests::request(platform::AdKind kind, const std::string& unit) {
    if (network_.ready(kind))
        network_.show(kind);
    else
        network_.load(kind, unit);
}

} // namespace tallowby::shell
