#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include <curl/curl.h>

#include "engine/device/HttpExchange.h"

namespace Engine {

/// Whether `url` names this machine.
bool IsLoopbackUrl(const std::string& url);

/// The libcurl side of an exchange: on the network from its construction to its destruction. Private to `Http`.
class HttpTransfer {
public:
    HttpTransfer(CURLM* multi, HttpExchange& exchange);
    ~HttpTransfer();

    HttpTransfer(const HttpTransfer&) = delete;
    HttpTransfer& operator=(const HttpTransfer&) = delete;

    /// Passes libcurl's verdict on `easy` to its exchange, which destroys the transfer.
    static void Finish(CURL* easy, CURLcode result);

    bool IsConnected() const { return connected_; }

private:
    template <class Value>
    void Set(CURLoption option, Value value);
    void SetConnection(const HttpRequest& request);
    void SetContent(const HttpRequest& request);
    void SetReceivers();
    void AddHeader(const std::string& line);

    void ReceiveHeaderLine(std::string_view line);
    void ReceiveEndOfHeaders();

    CURLM* multi_;
    CURL* easy_;
    HttpExchange& exchange_;
    curl_slist* headers_ = nullptr;
    std::array<char, CURL_ERROR_SIZE> error_{};
    HttpResponse head_;  // the headers being read, which may be those of a redirection
    bool connected_ = false;
};

}  // namespace Engine
