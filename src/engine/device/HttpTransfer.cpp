/*
 * Runs one exchange on a libcurl easy handle. The constructor sets the options and joins the multi
 * handle; curl then calls back with the connection, the header lines and the body, which end up in
 * the exchange. Finish translates curl's result into an outcome. Concluding an exchange destroys
 * its transfer and the easy handle with it, so neither may be used after that.
 */
#include "engine/device/HttpTransfer.h"

#include <algorithm>

#include <arpa/inet.h>
#include <fmt/format.h>

namespace Engine {

namespace {

constexpr const char* kProtocols = "http,https";
constexpr long kMaxRedirections = 5;
/// The socket is read once a frame, so each read must take much.
constexpr long kReceiveBufferBytes = 256 * 1024;

std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    // For text that is all blanks the search gives npos, which min cuts to the size. The next line
    // then gets npos again, and adding 1 wraps it to 0, so the result is empty.
    text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
    return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

std::string_view After(std::string_view text, char separator) {
    const size_t position = text.find(separator);
    return position == std::string_view::npos ? std::string_view() : Trimmed(text.substr(position + 1));
}

std::string HostOf(const std::string& url) {
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), curl_url_cleanup);
    char* host = nullptr;
    if (curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) return {};
    if (curl_url_get(parsed.get(), CURLUPART_HOST, &host, 0) != CURLUE_OK) return {};
    return std::unique_ptr<char, decltype(&curl_free)>(host, curl_free).get();
}

}  // namespace

bool IsLoopbackUrl(const std::string& url) {
    const std::string host = HostOf(url);
    in_addr address{};
    if (::inet_pton(AF_INET, host.c_str(), &address) == 1) {
        return ntohl(address.s_addr) >> IN_CLASSA_NSHIFT == IN_LOOPBACKNET;
    }
    // curl leaves the brackets on an IPv6 host. A URL that cannot be parsed gives an empty host
    // and is not loopback.
    return host == "localhost" || host == "[::1]";
}

HttpTransfer::HttpTransfer(CURLM* multi, HttpExchange& exchange)
    : multi_(multi), easy_(curl_easy_init()), exchange_(exchange) {
    if (!easy_) throw std::bad_alloc();
    SetConnection(exchange.request_);
    SetContent(exchange.request_);
    SetReceivers();
    curl_multi_add_handle(multi_, easy_);
}

HttpTransfer::~HttpTransfer() {
    // The handle must leave the multi handle before its cleanup, and the header list is freed last
    // because curl uses it without copying.
    curl_multi_remove_handle(multi_, easy_);
    curl_easy_cleanup(easy_);
    curl_slist_free_all(headers_);
}

void HttpTransfer::Finish(CURL* easy, CURLcode result) {
    HttpTransfer* self = nullptr;
    curl_easy_getinfo(easy, CURLINFO_PRIVATE, &self);
    HttpExchange& exchange = self->exchange_;
    if (result != CURLE_OK) {
        // The text is copied into Conclude's string parameter before Conclude runs and destroys
        // the buffer it comes from.
        exchange.Conclude(HttpState::Error, self->error_[0] ? self->error_.data() : curl_easy_strerror(result));
    } else if (!exchange.response_) {
        exchange.Conclude(HttpState::Error, "The connection closed inside the answer's headers");
    } else {
        exchange.Conclude(HttpState::Finished);
    }
}

// curl_easy_setopt is variadic and converts nothing, so the type must be exactly what the option
// expects: hence 1L rather than 1, and an explicit callback type that turns a lambda into a
// function pointer.
template <class Value>
void HttpTransfer::Set(CURLoption option, Value value) {
    curl_easy_setopt(easy_, option, value);
}

void HttpTransfer::SetConnection(const HttpRequest& request) {
    Set(CURLOPT_URL, request.Url.c_str());
    Set(CURLOPT_PROTOCOLS_STR, kProtocols);
    Set(CURLOPT_NOSIGNAL, 1L);
    Set(CURLOPT_TCP_NODELAY, long{request.LowLatency});
    Set(CURLOPT_BUFFERSIZE, kReceiveBufferBytes);
    // When a kept connection turns out dead libcurl sends the request again, and a payment must not go twice.
    Set(CURLOPT_FORBID_REUSE, 1L);
    // Otherwise an abort holds up the frame until the name server has answered.
    Set(CURLOPT_QUICK_EXIT, 1L);
    if (IsLoopbackUrl(request.Url)) Set(CURLOPT_PROXY, "");
}

void HttpTransfer::SetContent(const HttpRequest& request) {
    if (request.Body) {
        Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.Body->size()));
        // curl keeps this pointer instead of copying, so the exchange's request must not change
        // its body during the transfer. The size is given separately because a body may contain
        // zero bytes.
        Set(CURLOPT_POSTFIELDS, request.Body->data());
        AddHeader("Expect:");  // Sends a long body without asking leave first.
    } else {
        // Only a GET follows redirections; a POST gets the redirecting answer itself. The
        // protocols below keep an https request from being led to plain http.
        Set(CURLOPT_FOLLOWLOCATION, 1L);
        Set(CURLOPT_MAXREDIRS, kMaxRedirections);
        Set(CURLOPT_REDIR_PROTOCOLS_STR, request.Url.starts_with("https:") ? "https" : kProtocols);
    }
    // A start of 100 becomes "100-". curl copies this string, so the temporary may go.
    if (request.RangeStart > 0) Set(CURLOPT_RANGE, fmt::format("{}-", request.RangeStart).c_str());
    for (const auto& [name, value] : request.Headers) AddHeader(fmt::format("{}: {}", name, value));
    Set(CURLOPT_HTTPHEADER, headers_);
}

void HttpTransfer::AddHeader(const std::string& line) {
    headers_ = curl_slist_append(headers_, line.c_str());
}

void HttpTransfer::SetReceivers() {
    Set(CURLOPT_PRIVATE, this);
    Set(CURLOPT_ERRORBUFFER, error_.data());
    Set(CURLOPT_SUPPRESS_CONNECT_HEADERS, 1L);

    Set(CURLOPT_PREREQDATA, this);
    Set<curl_prereq_callback>(CURLOPT_PREREQFUNCTION, [](void* self, char*, char*, int, int) {
        // From here on ConnectTimeout no longer applies. Nothing resets the flag when a
        // redirection opens another connection.
        static_cast<HttpTransfer*>(self)->connected_ = true;
        return CURL_PREREQFUNC_OK;
    });

    Set(CURLOPT_HEADERDATA, this);
    Set<curl_write_callback>(CURLOPT_HEADERFUNCTION, [](char* bytes, size_t, size_t count, void* self) {
        static_cast<HttpTransfer*>(self)->ReceiveHeaderLine(Trimmed({bytes, count}));
        return count;
    });

    Set(CURLOPT_WRITEDATA, &exchange_);
    Set<curl_write_callback>(CURLOPT_WRITEFUNCTION, [](char* bytes, size_t, size_t count, void* receiver) -> size_t {
        auto& exchange = *static_cast<HttpExchange*>(receiver);
        // Body bytes without a finished header block end the transfer with an error, as
        // ReceiveBody needs a response.
        if (!exchange.response_) return CURL_WRITEFUNC_ERROR;
        exchange.ReceiveBody({bytes, count});
        return count;
    });
}

void HttpTransfer::ReceiveHeaderLine(std::string_view line) {
    if (line.empty()) {
        ReceiveEndOfHeaders();
    } else if (line.starts_with("HTTP/")) {
        // A status line starts afresh, so after redirections only the last answer's headers
        // remain. "HTTP/1.1 404 Not Found" loses its first two words and leaves "Not Found";
        // "HTTP/2 200" leaves an empty message.
        head_ = {.Message = std::string(After(After(line, ' '), ' '))};
    } else {
        // Splits at the first colon only: "X: a:b" gives "X" and "a:b".
        head_.Headers.emplace_back(line.substr(0, line.find(':')), After(line, ':'));
    }
}

void HttpTransfer::ReceiveEndOfHeaders() {
    long status = 0;
    curl_off_t length = 0;
    curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
    curl_easy_getinfo(easy_, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
    head_.StatusCode = static_cast<int>(status);
    exchange_.response_ = head_;
    // curl reports -1 for an unknown length, which becomes 0.
    exchange_.bytesExpected_ = std::max<int64_t>(length, 0);
}

}  // namespace Engine
