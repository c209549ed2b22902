/*
 * Fetches what stands at an address into memory in one of two ways. `download` hands a file
 * address to `readFileAt`, which reads the disk, and gives the rest to libcurl, where `perform`
 * drives the transfer while `Body::append` gathers the bytes. Both ways keep to `maxDownloadSize`,
 * and both turn failures into DownloadError. `owned` ties each libcurl handle or string to its
 * release function, so that a throw at any later point still frees it.
 */
#include "platform/download.hpp"

#include "platform/files.hpp"

#include <curl/curl.h>

#include <array>
#include <cctype>
#include <cerrno>
#include <memory>
#include <system_error>

namespace tallowby::platform {

namespace {

constexpr long maxRedirects = 10;
constexpr int longestSleepMs = 60'000;

template <class Object, class Release>
std::unique_ptr<Object, Release> owned(Object* object, Release release) {
    if (!object)
        throw DownloadError("the download library cannot start");
    return {object, release};
}

// The value passes through C varargs unconverted, so numeric options must arrive as a long: hence
// the casts and `1L` below.
template <class Value>
void setOption(CURL* request, CURLoption option, Value value) {
    if (const CURLcode code = curl_easy_setopt(request, option, value); code != CURLE_OK)
        throw DownloadError(curl_easy_strerror(code));
}

std::string tooLarge() {
    return "it is larger than " + std::to_string(maxDownloadSize >> 20) + " MiB";
}

bool isFileAddress(std::string_view address) {
    constexpr std::string_view scheme = "file:";
    return address.size() >= scheme.size() &&
           std::equal(scheme.begin(), scheme.end(), address.begin(), [](char wanted, char given) {
               return wanted == std::tolower(static_cast<unsigned char>(given));
           });
}

std::filesystem::path pathOf(const std::string& address) {
    const auto url = owned(curl_url(), curl_url_cleanup);
    char* path = nullptr;
    char* host = nullptr;
    if (curl_url_set(url.get(), CURLUPART_URL, address.c_str(), 0) != CURLUE_OK ||
        curl_url_get(url.get(), CURLUPART_PATH, &path, CURLU_URLDECODE) != CURLUE_OK)
        throw DownloadError(address + " is not a file address");
    const auto ownedPath = owned(path, curl_free);
    // Having no host is no error here. Any host but localhost must be refused, because the path
    // alone would open a file of that name on this machine.
    if (curl_url_get(url.get(), CURLUPART_HOST, &host, 0) == CURLUE_OK) {
        const auto ownedHost = owned(host, curl_free);
        if (const std::string_view named(host); !named.empty() && named != "localhost")
            throw DownloadError(address + " names a file on another machine");
    }
    return path;
}

/// Only a regular file, since reading a pipe or a device might never end. It is read in blocks, so that it can be
/// given up.
std::string readFileAt(const std::string& address, const std::stop_token& stop) {
    try {
        return readFile(pathOf(address), maxDownloadSize, stop);
    } catch (const std::system_error& error) {
        if (error.code() == FileRefusal::TooLarge)
            throw DownloadError(tooLarge());
        if (error.code() == std::errc::operation_canceled)
            throw DownloadError("the download was given up");
        throw DownloadError(error.what());
    }
}

struct Body {
    std::string bytes;
    bool tooLarge = false;

    // Returning a number other than `count` makes libcurl end the transfer with a mere write
    // error, so `tooLarge` is kept for `download` to name the real cause.
    static std::size_t append(char* data, std::size_t /*one*/, std::size_t count, void* self) {
        Body& body = *static_cast<Body*>(self);
        // Subtracting avoids an overflowing sum and cannot go below zero, as `bytes` never passes
        // the limit. With 1000 bytes of room left, a block of 1000 is taken and one of 1001
        // refused.
        body.tooLarge = count > maxDownloadSize - body.bytes.size();
        if (body.tooLarge)
            return 0;
        body.bytes.append(data, count);
        return count;
    }
};

/// Unlike the library's own blocking call, this can be woken at once.
CURLcode perform(CURL* request, const std::stop_token& stop) {
    // The request must leave the multi handle before that is cleaned up; `download` still owns the
    // request and releases it later.
    const auto multi = owned(curl_multi_init(), [request](CURLM* used) {
        curl_multi_remove_handle(used, request);
        curl_multi_cleanup(used);
    });
    // Declared after `multi` so that it is destroyed first: its destructor waits for a callback
    // under way, and no wake-up can then reach a released handle.
    const std::stop_callback wake(stop, [&] { curl_multi_wakeup(multi.get()); });
    CURLMcode code = curl_multi_add_handle(multi.get(), request);
    while (code == CURLM_OK && !stop.stop_requested()) {
        int count = 0;
        code = curl_multi_perform(multi.get(), &count);
        if (const CURLMsg* ended = curl_multi_info_read(multi.get(), &count))
            return ended->data.result;
        // A wake-up that comes between the look at `stop` and this poll is not lost: it makes the
        // poll return at once.
        if (code == CURLM_OK)
            code = curl_multi_poll(multi.get(), nullptr, 0, longestSleepMs, nullptr);
    }
    throw DownloadError(code == CURLM_OK ? "the download was given up" : curl_multi_strerror(code));
}

} // namespace

std::string download(const std::string& address, const std::stop_token& stop, const DownloadLimits& limits) {
    if (isFileAddress(address))
        return readFileAt(address, stop);
    // The library would take it for a web address.
    if (address.find("://") == std::string::npos)
        throw DownloadError(address + " is no https, http or file address");
    // `body` and `complaint` come before `request` because libcurl holds pointers to both, so they
    // must outlive it.
    Body body;
    std::array<char, CURL_ERROR_SIZE> complaint{};
    const auto request = owned(curl_easy_init(), curl_easy_cleanup);
    setOption(request.get(), CURLOPT_URL, address.c_str());
    setOption(request.get(), CURLOPT_PROTOCOLS_STR, "https,http");
    setOption(request.get(), CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(limits.connecting.count()));
    setOption(request.get(), CURLOPT_LOW_SPEED_LIMIT, limits.slowestBytesPerSecond);
    setOption(request.get(), CURLOPT_LOW_SPEED_TIME, static_cast<long>(limits.slowFor.count()));
    setOption(request.get(), CURLOPT_REDIR_PROTOCOLS_STR, "https,http");
    setOption(request.get(), CURLOPT_FOLLOWLOCATION, 1L);
    setOption(request.get(), CURLOPT_MAXREDIRS, maxRedirects);
    // Without this, the page that a server sends along with a 404 would be returned as if it were
    // the file.
    setOption(request.get(), CURLOPT_FAILONERROR, 1L);
    setOption(request.get(), CURLOPT_NOSIGNAL, 1L);
    // Giving up must not wait for a name server that does not answer.
    setOption(request.get(), CURLOPT_QUICK_EXIT, 1L);
    setOption(request.get(), CURLOPT_ERRORBUFFER, complaint.data());
    setOption(request.get(), CURLOPT_WRITEFUNCTION, &Body::append);
    setOption(request.get(), CURLOPT_WRITEDATA, &body);

    const CURLcode result = perform(request.get(), stop);
    if (body.tooLarge)
        throw DownloadError(tooLarge());
    if (result != CURLE_OK)
        throw DownloadError(complaint.front() != '\0' ? complaint.data() : curl_easy_strerror(result));
    return std::move(body.bytes);
}

std::string fileAddress(const std::filesystem::path& file) {
    const auto url = owned(curl_url(), curl_url_cleanup);
    char* text = nullptr;
    if (!url || curl_url_set(url.get(), CURLUPART_SCHEME, "file", 0) != CURLUE_OK ||
        curl_url_set(url.get(), CURLUPART_PATH, std::filesystem::absolute(file).c_str(), CURLU_URLENCODE) !=
            CURLUE_OK ||
        curl_url_get(url.get(), CURLUPART_URL, &text, 0) != CURLUE_OK)
        throw DownloadError("no address can be made for " + file.string());
    return owned(text, curl_free).get();
}

} // namespace tallowby::platform
