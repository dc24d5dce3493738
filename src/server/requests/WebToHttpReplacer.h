#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/base/OrderedMap.h"
#include "engine/device/HttpExchange.h"
#include "engine/objects/Routine.h"

namespace Core {

/// One HTTP exchange boiled down to a text or an error. It is sent when made, and aborted when dropped unfinished.
class WebToHttpReplacer : public Engine::Tracked {
public:
    /// With `postData` it is a POST, else a GET. The content type is a form unless `headers` name one.
    WebToHttpReplacer(std::string url, std::optional<std::string> postData, Engine::HttpHeaders headers = {});
    WebToHttpReplacer(const WebToHttpReplacer&) = delete;
    WebToHttpReplacer& operator=(const WebToHttpReplacer&) = delete;
    ~WebToHttpReplacer() { Dispose(); }

    /// For connecting and for the whole answer; 0 means a minute.
    void SetTimeout(float seconds);
    void Dispose();

    bool IsDone() const { return isDone_; }
    Engine::Wait operator co_await() const {
        return Until([this] { return isDone_; });
    }

    const std::string& Url() const { return request_->Url(); }
    const std::optional<Engine::HttpResponse>& Response() const { return request_->Response(); }
    /// The body of a successful answer.
    const std::string& Text() const { return resultText_; }
    /// The same without line breaks and indentation.
    std::string TextOneLine() const;
    const std::optional<std::string>& Error() const { return error_; }
    bool TimeOut() const { return timeOutError_; }
    /// The first value of each header, and "STATUS".
    Engine::OrderedMap<std::string, std::string> ResponseHeaders() const;

    /// Unix time of sending, and seconds from then to the end.
    double StartTime() const { return startTime_; }
    double LastProcessTime() const { return lastProcessTime_; }

    /// Called when it is done, also while the game is paused.
    Callback<void()> Completed;

private:
    void OnComplete(Engine::HttpExchange& exchange);

    std::shared_ptr<Engine::HttpExchange> request_;
    std::string resultText_;
    std::optional<std::string> error_;
    bool isDone_ = false;
    bool timeOutError_ = false;
    double startTime_;
    double lastProcessTime_ = 0;
};

}  // namespace Core
