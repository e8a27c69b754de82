// Reading and writing one save file: a list of records as one object stream. Every write goes
// through a temporary file that is flushed and renamed over the old one, so a crash, a kill or a
// full disk leaves either the old or the new file, never a torn one. While a `slotCommit` is
// open, writes are collected instead and the commit replaces all the files of the save together
// (see engine/io/fileSetCommit.h); reads in the meantime see the collected bytes. A file that
// does not read as a list of the expected records is reported, kept aside as "<file>.corrupt"
// and treated as empty: it is never loaded half, and the copy keeps its bytes when a later save
// replaces it. Reading and writing share their limits, so no save is written that its reader
// would refuse.
#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/debug.h"
#include "engine/io/fileSetCommit.h"
#include "engine/io/files.h"
#include "engine/io/nrbf/nrbf.h"

class saveFileStore {
  public:
    enum class readState { missing, loaded, damaged };

    // Bounds for a save file: far above any real save, far below what would hurt a phone. The
    // element bound counts every member and list entry, each use of a shared record again.
    static constexpr std::size_t maxFileBytes = 64u << 20;
    static constexpr std::size_t maxElements = std::size_t{1} << 20;

    // The files of one save, written together: every list written through this store while the
    // commit is open goes into it, and `commit` makes them current at once. A commit left open
    // (destroyed without `commit`) writes nothing.
    class slotCommit {
      public:
        // `folder` is the save folder, ending in "/"; every file of the save is in it.
        explicit slotCommit(const std::string& folder);
        ~slotCommit();
        slotCommit(const slotCommit&) = delete;
        slotCommit& operator=(const slotCommit&) = delete;
        // False (with a warning) when the disk refused it; the old files are then all kept.
        bool commit();

      private:
        friend class saveFileStore;
        std::unique_ptr<engine::FileSetCommit> files_;
        std::string folder_;
        slotCommit* outer_ = nullptr;
    };

    // Start-up of a save folder: finishes or drops a save interrupted by a kill, and removes the
    // temporary files that interrupted writes left.
    static void recoverFolder(const std::string& folder);
    // The journal of the folder's commits.
    static std::string journalPath(const std::string& folder);

    // Reads `path` into `out` (cleared first). Trailing bytes after the stream end are ignored.
    template <class T>
    static readState readList(const std::string& path, std::vector<T>& out) {
        return readListFor(path, out, false);
    }
    // The same, for a list read to be changed and written back (a save's section): the store
    // hands over the list it keeps for the file instead of a copy, and keeps the written one.
    template <class T>
    static readState readListToRewrite(const std::string& path, std::vector<T>& out) {
        return readListFor(path, out, true);
    }

  private:
    template <class T>
    static readState readListFor(const std::string& path, std::vector<T>& out, bool handOver) {
        out.clear();
        auto& files = knownFiles<T>();
        if (const auto it = files.find(path); handOver && it != files.end())
            it->second.handedOverStreamList = false;
        if (const std::string* staged = stagedBytes(path))
            return parseKnown(path, *staged, out, nullptr, handOver);
        finishInterruptedSave(path);
        if (!engine::Files::exists(path)) return readState::missing;
        // A file that still holds what the store last read or wrote maps to the kept list: it
        // is compared piece by piece, not read into memory.
        if (const auto it = files.find(path); it != files.end() && it->second.hasList) {
            const std::optional<std::string_view> known = it->second.listBytes();
            if (known && engine::Files::holds(path, *known)) {
                handOut(it->second, out, handOver);
                return readState::loaded;
            }
        }
        std::string error;
        auto bytes = engine::Files::readAll(path, &error);
        if (!bytes) {
            engine::Debug::logWarning("WARNING: the save file " + path + " could not be read (" +
                                      error + "); it is skipped");
            return readState::damaged;
        }
        std::string reason;
        const readState state = parseKnown(path, *bytes, out, &reason, handOver);
        if (state == readState::damaged) reject(path, *bytes, reason);
        return state;
    }

  public:
    // Maps stream bytes onto the list; a damaged or foreign stream leaves `out` empty and says
    // why in `reason`. No side effects: the fuzz harness and the tests call it directly.
    template <class T>
    static readState parse(std::string_view bytes, std::vector<T>& out, std::string* reason) {
        out.clear();
        if (bytes.size() > maxFileBytes) {
            if (reason) *reason = "the file is too large";
            return readState::damaged;
        }
        engine::nrbf::ReadOptions options;
        options.maxElements = maxElements;
        auto list = engine::nrbf::read<std::vector<T>>(
            {reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()}, options);
        if (!list) {
            if (reason) *reason = list.error().text();
            return readState::damaged;
        }
        out = std::move(list.value());
        return readState::loaded;
    }

    // Whether the file at `path` exists and cannot be read as a stream (cut, garbled, too large
    // or unreadable); the reason goes to `reason`. A missing file is not damaged. No side
    // effects: a slot load asks it of every file before it hands anything over.
    static bool isDamaged(const std::string& path, std::string* reason);

    // Writes the whole list as one stream; false (with a warning) when the disk refuses it, in
    // which case the previous file is untouched.
    template <class T>
    static bool writeList(const std::string& path, const std::vector<T>& list) {
        return writeListKept(
            path, list, [&list] { return list; }, nullptr);
    }
    // The same, for a list the caller is done with: the store keeps it as the file's list
    // without copying it.
    template <class T>
    static bool writeList(const std::string& path, std::vector<T>&& list) {
        return writeListKept(
            path, list, [&list] { return std::move(list); }, nullptr);
    }
    // The same, for a list that `readListToRewrite` handed over and in which only the entry at
    // `changed` was changed (or added): when the list handed over was the one the file's kept
    // stream was written from, only that entry is encoded again, into the kept stream. The
    // bytes are those of a whole write either way.
    template <class T>
    static bool writeList(const std::string& path, std::vector<T>&& list, std::size_t changed) {
        return writeListKept(
            path, list, [&list] { return std::move(list); }, &changed);
    }

  private:
    template <class T, class Keep>
    static bool writeListKept(const std::string& path, const std::vector<T>& list, Keep keep,
                              const std::size_t* changed) {
        engine::nrbf::WriteOptions options;
        options.maxElements = maxElements;
        bool exact = false;
        options.readsBackExactly = &exact;
        // A save rewrites a file of many slots and changes one: the stream kept from the file's
        // last write is patched where the slots' shape is the same, with the same bytes, and
        // only the changed slot is walked when the other slots are known to be the stream's.
        knownFile<T>& known = knownFor<T>(path);
        std::optional<std::span<const std::size_t>> changedItems;
        if (changed && known.handedOverStreamList) changedItems.emplace(changed, 1);
        known.handedOverStreamList = false;
        auto bytes = engine::nrbf::writeInto(known.memo, list, options, changedItems);
        if (!bytes) {
            engine::Debug::logWarning("WARNING: the save file " + path + " could not be written: " +
                                      bytes.error().text() + "; the previous file is kept");
            return false;
        }
        if (bytes.value().size() > maxFileBytes) {
            engine::Debug::logWarning(
                "WARNING: the save file " + path + " could not be written: it would take " +
                std::to_string(bytes.value().size()) + " bytes, more than the limit of " +
                std::to_string(maxFileBytes) + "; the previous file is kept");
            known.memo.clear();
            return false;
        }
        const bool written = writeBytes(path, bytes.value());
        if (known.memo.bytes.size() > maxKnownBytes) known.memo.clear();
        if (!written) return false;
        // The file now maps to the list written, by way of the kept stream.
        known.hasList = false;
        if (exact && !known.memo.empty()) {
            known.list = keep();
            known.hasList = true;
            known.streamVersion = known.memo.version();
            std::string().swap(known.bytes);
        }
        return true;
    }

  public:
    // Writes the file now, or into the open commit.
    static bool writeBytes(const std::string& path, const std::vector<std::uint8_t>& bytes) {
        return writeBytes(path, std::span<const std::uint8_t>(bytes));
    }
    static bool writeBytes(const std::string& path, std::span<const std::uint8_t> bytes) {
        if (stage(path, bytes)) return true;
        std::string error;
        const auto slash = path.find_last_of('/');
        if (slash != std::string::npos && slash > 0 &&
            !engine::Files::ensureFolder(path.substr(0, slash), &error)) {
            engine::Debug::logWarning("WARNING: the game could not be saved to " + path + ": " +
                                      error);
            return false;
        }
        if (!engine::Files::writeAtomic(
                path, {reinterpret_cast<const char*>(bytes.data()), bytes.size()}, &error)) {
            engine::Debug::logWarning("WARNING: the game could not be saved to " + path + ": " +
                                      error);
            return false;
        }
        return true;
    }

  private:
    // What the store knows of each file: the stream of its last write, with where its values
    // are, and the list its bytes map to, as last read or written. A read of the same bytes
    // copies the list (or hands it over) instead of decoding the stream again, and a write of a
    // list of the same shape patches the stream. A save rewrites its files whole, so without it
    // every save and load decoded and encoded every slot of every section.
    template <class T>
    struct knownFile {
        engine::nrbf::StreamMemo memo;
        std::vector<T> list;
        bool hasList = false;
        // The bytes `list` maps to are the memo's while it is at this version, else `bytes`.
        std::optional<std::uint64_t> streamVersion;
        std::string bytes;
        // The list last handed over to be rewritten is the one the memo's stream was written
        // from: a write back that changed one entry needs to encode only that entry.
        bool handedOverStreamList = false;

        std::optional<std::string_view> listBytes() const {
            if (!streamVersion) return std::string_view(bytes);
            if (*streamVersion != memo.version()) return std::nullopt;
            return std::string_view(reinterpret_cast<const char*>(memo.bytes.data()),
                                    memo.bytes.size());
        }
    };
    static constexpr std::size_t maxKnownBytes = 8u << 20;
    static constexpr std::size_t maxKnownFiles = 64;
    template <class T>
    static std::unordered_map<std::string, knownFile<T>>& knownFiles() {
        static std::unordered_map<std::string, knownFile<T>> files;
        return files;
    }
    template <class T>
    static knownFile<T>& knownFor(const std::string& path) {
        auto& files = knownFiles<T>();
        if (files.size() >= maxKnownFiles && !files.count(path)) files.clear();
        return files[path];
    }
    template <class T>
    static void handOut(knownFile<T>& known, std::vector<T>& out, bool handOver) {
        if (!handOver) {
            out = known.list;
            return;
        }
        // The caller writes the list back: the store takes it again then.
        out = std::move(known.list);
        known.list.clear();
        known.hasList = false;
        known.handedOverStreamList =
            known.streamVersion && *known.streamVersion == known.memo.version();
    }
    template <class T>
    static void remember(const std::string& path, std::string_view bytes, std::vector<T> list) {
        if (bytes.size() > maxKnownBytes) {
            if (const auto it = knownFiles<T>().find(path); it != knownFiles<T>().end())
                it->second.hasList = false;
            return;
        }
        knownFile<T>& known = knownFor<T>(path);
        known.bytes.assign(bytes);
        known.streamVersion.reset();
        known.list = std::move(list);
        known.hasList = true;
    }
    template <class T>
    static readState parseKnown(const std::string& path, std::string_view bytes,
                                std::vector<T>& out, std::string* reason, bool handOver) {
        auto& files = knownFiles<T>();
        if (const auto it = files.find(path);
            it != files.end() && it->second.hasList && it->second.listBytes() == bytes) {
            handOut(it->second, out, handOver);
            return readState::loaded;
        }
        const readState state = parse(bytes, out, reason);
        if (state != readState::loaded) {
            if (const auto it = files.find(path); it != files.end()) it->second.hasList = false;
        } else if (!handOver) {
            remember(path, bytes, out);
        }
        return state;
    }

    // The open commit's bytes for `path`, or null.
    static const std::string* stagedBytes(const std::string& path);
    // Puts the bytes into the open commit; false when none is open.
    static bool stage(const std::string& path, std::span<const std::uint8_t> bytes);
    // Finishes a save of the folder of `path` that a kill interrupted, before its files are read.
    static void finishInterruptedSave(const std::string& path);
    static slotCommit*& openCommit();

    static void reject(const std::string& path, std::string_view bytes, const std::string& reason) {
        engine::Debug::logWarning("WARNING: the save file " + path +
                                  " is damaged or not a save of this kind (" + reason +
                                  "); it is skipped and kept as " + path + ".corrupt");
        // Keep the damaged bytes once, so a later save that replaces the file loses nothing.
        const std::string copy = path + ".corrupt";
        std::string error;
        if (engine::Files::exists(copy)) {
            auto existing = engine::Files::readAll(copy, &error);
            if (existing && *existing == bytes) return;
        }
        engine::Files::writeAtomic(copy, bytes, &error);
    }
};
