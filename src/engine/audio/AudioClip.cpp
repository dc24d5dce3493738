/*
 * Checks a sound file and measures its length at once, then leaves the decoding to a job. The
 * constructor throws `DataError` for a wrong format before the job starts. The job fills a
 * `Decoding` that it shares with the clip, and its completion callback sets `Done`; until then
 * `Samples` gives an empty span.
 */
#include "engine/audio/AudioClip.h"

#include <array>
#include <bit>
#include <cstdio>

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include "engine/audio/Audio.h"
#include "engine/base/Service.h"
#include "engine/device/Jobs.h"
#include "engine/reflect/Json.h"

namespace Engine {

namespace {

/// Reads Ogg Vorbis from memory. The mixer's own loader is no use here: it holds the audio lock while it decodes, and
/// cannot tell a length without decoding.
class VorbisReader {
public:
    // The stream reads straight from `ogg`, which must outlive the reader.
    explicit VorbisReader(std::string& ogg) {
        FILE* const stream = ::fmemopen(ogg.data(), ogg.size(), "rb");
        // On success `ov_clear` closes the stream. After a failure it is still ours, and no
        // destructor runs for a constructor that throws.
        if (stream && ov_open(stream, &file_, nullptr, 0) == 0) return;
        if (stream) std::fclose(stream);
        throw DataError("not an Ogg Vorbis file");
    }
    ~VorbisReader() { ov_clear(&file_); }

    VorbisReader(const VorbisReader&) = delete;
    VorbisReader& operator=(const VorbisReader&) = delete;

    bool HasClipFormat() {
        // This describes only the first logical stream, so a chained file, whose later parts could
        // differ, is refused.
        const vorbis_info& format = *ov_info(&file_, 0);
        return ov_streams(&file_) == 1 && format.rate == AudioClip::kSampleRate &&
               format.channels == AudioClip::kChannels;
    }

    double Seconds() { return ov_time_total(&file_, 0); }

    std::vector<int16_t> Decode() {
        constexpr bool kBigEndian = std::endian::native == std::endian::big;
        constexpr bool kSigned = true;
        std::vector<int16_t> samples;
        std::array<int16_t, 4096> block;
        // `ov_read` gives 0 at the end, a negative number for an error, otherwise the bytes
        // written: 4096 bytes are 2048 samples.
        while (const long bytes = ov_read(&file_, reinterpret_cast<char*>(block.data()), sizeof(block), kBigEndian,
                                          sizeof(int16_t), kSigned, nullptr)) {
            if (bytes < 0) throw DataError("a sound file is damaged");
            samples.insert(samples.end(), block.begin(), block.begin() + bytes / sizeof(int16_t));
        }
        samples.shrink_to_fit();
        return samples;
    }

private:
    OggVorbis_File file_{};
};

double CheckedLength(std::string& ogg) {
    VorbisReader reader(ogg);
    if (!reader.HasClipFormat()) throw DataError("a sound must be stereo at 44100 Hz");
    return reader.Seconds();
}

}  // namespace

struct AudioClip::Decoding {
    std::vector<int16_t> Samples;  // the worker's until `Done`
    bool Done = false;
};

AudioClip::AudioClip(std::string name, std::string ogg) : name_(std::move(name)), length_(CheckedLength(ogg)) {
    // Without a device `decoding_` stays null: `IsDecoding` is false, and a voice times the clip
    // by `Length`.
    if (!Service<Audio>().HasDevice()) return;

    decoding_ = std::make_shared<Decoding>();
    // Both lambdas hold the `Decoding`, so the clip may be destroyed while the job runs.
    Service<Jobs>().Run(
        [decoding = decoding_, ogg = std::move(ogg)]() mutable { decoding->Samples = VorbisReader(ogg).Decode(); },
        Unowned([decoding = decoding_] { decoding->Done = true; }));
}

bool AudioClip::IsDecoding() const {
    return decoding_ && !decoding_->Done;
}

std::span<const int16_t> AudioClip::Samples() const {
    if (!decoding_ || IsDecoding()) return {};
    return decoding_->Samples;
}

std::shared_ptr<const AudioClip> AssetKind<AudioClip>::Load(const AssetFile& file) {
    return std::make_shared<AudioClip>(file.Name().substr(file.Name().rfind('/') + 1), file.Bytes());
}

}  // namespace Engine
