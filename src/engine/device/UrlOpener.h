#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// Opens web and mail links in the user's own programs: `Service<UrlOpener>().Open(url)`.
class UrlOpener {
public:
    enum class Mode {
        Launch,
        Record,  ///< For a headless run: the links are only listed in `Recorded`.
    };

    explicit UrlOpener(Mode mode = Mode::Record) : mode_(mode) {}

    /// Links may come from the server, so anything but http, https and mailto is refused. A failure is logged as a
    /// warning and gives false.
    bool Open(std::string_view url);

    const std::vector<std::string>& Recorded() const { return recorded_; }

    /// For tests: a machine without a browser or a mail program, where every safe link fails to open.
    bool HasNoOpener = false;

private:
    Mode mode_;
    std::vector<std::string> recorded_;
};

}  // namespace Engine
