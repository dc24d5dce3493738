/*
 * Sends signed forms and plain downloads to a local server, each over a new connection, and waits
 * for the outcome. A post passes down through `PostText`, which encodes, `PostBase64`, which
 * signs, and `PostBody`, which sends. A test can enter at any of these levels to send a request
 * that the upper ones would not produce. `Ask` is the strict way in, which throws unless the
 * answer is OK.
 */
#include "support/server/ApiClient.h"

#include <array>

#include <fmt/format.h>
#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/md5.h>

namespace Testing {
namespace {

constexpr time_t kTimeoutSeconds = 30;

std::string Base64(const std::string& text) {
    // Four digits for each full group of three bytes, four for a partial group and one byte for
    // the NUL that the encoder appends. Four bytes of text get 9: 8 digits and the NUL.
    std::vector<unsigned char> digits(text.size() / 3 * 4 + 5);
    const int count = EVP_EncodeBlock(digits.data(), reinterpret_cast<const unsigned char*>(text.data()),
                                      static_cast<int>(text.size()));
    return {digits.begin(), digits.begin() + count};
}

std::string Signature(const std::string& salted) {
    std::array<unsigned char, MD5_DIGEST_LENGTH> digest{};
    EVP_Digest(salted.data(), salted.size(), digest.data(), nullptr, EVP_md5(), nullptr);
    // The format applies to each byte, so 10 becomes "0a" and the result has 32 digits.
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

std::string Escape(const std::string& text) {
    std::string escaped;
    // Covers the characters of Base64 that mean something else in a form: '+' becomes %2B.
    for (const char c : text)
        escaped += c == '=' || c == '+' || c == '/' ? fmt::format("%{:X}", int{c}) : std::string{c};
    return escaped;
}

httplib::Client Connect(int port) {
    httplib::Client client("127.0.0.1", port);
    client.set_tcp_nodelay(true);
    client.set_url_encode(false);
    client.set_read_timeout(kTimeoutSeconds);
    return client;
}

Reply ToReply(const httplib::Result& result) {
    if (!result) return {};
    return {result->status, result->body, result->get_header_value("Content-Length"),
            result->get_header_value("Content-Range")};
}

}  // namespace

std::filesystem::path BuiltContentDir() {
    // Relies on Linux's /proc. A program at /build/bin/tests finds its content in /build/content.
    return std::filesystem::canonical("/proc/self/exe").parent_path().parent_path() / "content";
}

nlohmann::ordered_json ApiClient::Register() {
    nlohmann::ordered_json answer = Ask("api/register");
    // Later posts carry this id.
    UserId = answer.at("User").at("Id");
    return answer;
}

Reply ApiClient::PostText(const std::string& path, const std::string& data) const {
    return PostBase64(path, Base64(data));
}

Reply ApiClient::PostBase64(const std::string& path, const std::string& base64) const {
    // The signature covers the Base64 text before escaping, with the salt appended.
    return PostBody(path, fmt::format("userId={}&sessionKey=1&ver=1.3.0&os_pl=android&data={}&pg={}", Escape(UserId),
                                      Escape(base64), Signature(base64 + Salt)));
}

Reply ApiClient::PostBody(const std::string& path, const std::string& body) const {
    return ToReply(Connect(Port).Post("/" + path, body, "application/x-www-form-urlencoded"));
}

nlohmann::ordered_json ApiClient::Ask(const std::string& path, const nlohmann::ordered_json& data) const {
    const Reply reply = Post(path, data);
    if (reply.Status != LocalServer::Status::kOk) {
        throw std::runtime_error(fmt::format("{} answered {}: {}", path, reply.Status, reply.Body));
    }
    return reply.Body.empty() ? nullptr : reply.Json();
}

Reply ApiClient::Get(const std::string& path, const std::string& range) const {
    httplib::Headers headers = {{"Accept-Encoding", "gzip, br"}};
    if (!range.empty()) headers.emplace("Range", range);

    std::string received;
    // The bytes are gathered outside the result, because a failed transfer gives an empty `Reply`
    // and would lose what had arrived.
    Reply reply = ToReply(Connect(Port).Get("/" + path, headers, [&](const char* data, size_t size) {
        received.append(data, size);
        return true;
    }));
    reply.Body = std::move(received);
    return reply;
}

}  // namespace Testing
