/*
 * Colourings are turned into indexed PNGs and back, and a folder of them is kept up to date by a
 * writer thread. The store's write puts a copy in a map keyed by file name and returns; the thread
 * takes jobs from the map, encodes them and writes them to disk. One mutex guards the map, the
 * flags and the last trouble, and failures on the thread are reported through that trouble text.
 * Reading the folder uses no thread and checks every file it opens before accepting it.
 */
#include "pictures/colouring_folder.h"

#include <dirent.h>
#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <thread>

#include "platform/bounded_file.h"
#include "platform/compose.h"
#include "platform/png_reader.h"
#include "platform/png_writer.h"
#include "platform/printable_name.h"
#include "platform/safe_write.h"
#include "services/screen.h"

namespace {

constexpr const char* kFormatKey = "TINTAVEL colouring";
constexpr const char* kPictureKey = "Picture";
// A kept colouring is some tens of kilobytes; anything far past that is not one.
constexpr size_t kMaxFileSize = 1 << 20;

}  // namespace

// A relative or empty XDG_DATA_HOME is passed over and HOME is tried instead.
std::string user_colourings_folder() {
  const char* data = std::getenv("XDG_DATA_HOME");
  if (data && *data == '/') return std::string(data) + "/tintavel/colourings";
  const char* home = std::getenv("HOME");
  if (home && *home) return std::string(home) + "/.local/share/tintavel/colourings";
  return "";
}

// Palette entry i is the RGB of the i-th default palette value, so the pixels go into the file as
// plain colour numbers.
std::string colouring_png(const KeptColouring& c) {
  std::vector<uint32_t> palette;
  for (uint8_t v : kDefaultPalette) palette.push_back(platform::ega_rgb(v));
  return platform::encode_png_indexed(c.pixels.data(), c.width, c.height, palette,
                                      {{kFormatKey, "1"}, {kPictureKey, describe_kept_picture(c.picture)}});
}

// `out` is touched only after every check has passed, so a refused file leaves it as it was.
std::string read_colouring_png(std::string_view bytes, KeptColouring& out) {
  platform::IndexedPng png;
  // The picture is not known until the texts are read, so the larger of the two areas, the sheet's
  // 487x272, is given to the reader; the exact size is checked further down.
  const CanvasArea sheet = kept_area(true);
  std::string why = platform::read_indexed_png(bytes, sheet.w, sheet.h, png);
  if (!why.empty()) return why;
  std::string version, picture;
  for (const auto& [key, value] : png.texts) {
    if (key == kFormatKey) version = value;
    if (key == kPictureKey) picture = value;
  }
  if (version.empty()) return "a PNG, but not a kept colouring";
  if (version != "1") return "a kept colouring of a later version (" + version + ")";
  KeptPicture p;
  if (!parse_kept_picture(picture, p)) return "names no picture";
  // Now the size must match exactly: "page 1 number 4" needs 483x269, while "page 1 number 15",
  // the sheet, needs 487x272.
  const CanvasArea a = kept_area(p.sheet());
  if (png.width != a.w || png.height != a.h)
    return std::to_string(png.width) + "x" + std::to_string(png.height) + " pixels, not " + std::to_string(a.w) +
           "x" + std::to_string(a.h);
  for (uint8_t i : png.indices)
    if (i > 15) return "colour index " + std::to_string(i) + " over 15";
  out.picture = p;
  out.width = png.width;
  out.height = png.height;
  out.pixels = std::move(png.indices);
  return "";
}

namespace {

// The file under `name` in the folder open as `dir`, never through a link.
std::string read_bounded(int dir, const std::string& name, std::string& bytes) {
  using Outcome = platform::BoundedRead::Outcome;
  const platform::BoundedRead r = platform::read_bounded_file(dir, name, kMaxFileSize, platform::Links::Refuse, bytes);
  if (r.outcome == Outcome::Failed) return std::strerror(r.error);
  // The size is named when it is known; otherwise the general wording below serves.
  if (r.outcome == Outcome::TooLarge && r.size >= 0)
    return "too big for a kept colouring (" + std::to_string(r.size) + " bytes)";
  return platform::refusal_of(r, "a kept colouring", "too big for a kept colouring");
}

}  // namespace

// Names and times are gathered first and sorted, so files are opened from the newest on and
// reading stops once enough are accepted.
std::vector<KeptColouring> read_colourings_folder(const std::string& folder, int newest,
                                                  std::vector<std::string>* left_out) {
  std::vector<KeptColouring> kept;
  DIR* d = opendir(folder.c_str());
  if (!d) {
    if (errno != ENOENT && errno != ENOTDIR) {
      std::string line = platform::printable_name(folder) + ": " + std::strerror(errno);
      std::fprintf(stderr, "tintavel: %s\n", line.c_str());
      if (left_out) left_out->push_back(line);
    }
    return kept;
  }
  struct Entry {
    std::string name;
    double changed;
  };
  std::vector<Entry> entries;
  // This descriptor belongs to `d` and ends with closedir, so every read through it must come
  // before that.
  const int dir = dirfd(d);
  for (dirent* e; (e = readdir(d));) {
    std::string name = e->d_name;
    // Hidden names are the writer's files in the making; removed/ is the way back.
    if (name[0] == '.' || name == "removed") continue;
    struct stat st {};
    // Links are looked at themselves, not followed. A file that vanished since it was listed is
    // skipped.
    if (fstatat(dir, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
    entries.push_back({name, st.st_mtim.tv_sec + st.st_mtim.tv_nsec * 1e-9});
  }
  // Files changed at the same moment go by name, so the order does not depend on how the folder
  // lists them.
  std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
    return a.changed != b.changed ? a.changed > b.changed : a.name < b.name;
  });
  for (const Entry& e : entries) {
    // Accepted colourings are counted, not files: with `newest` 15 and two files refused on the
    // way, 17 are read.
    if (static_cast<int>(kept.size()) >= newest) break;
    std::string bytes;
    KeptColouring c;
    std::string why = read_bounded(dir, e.name, bytes);
    if (why.empty()) why = read_colouring_png(bytes, c);
    if (!why.empty()) {
      std::string line = platform::printable_name(e.name) + ": left out, " + why;
      std::fprintf(stderr, "tintavel: %s\n", line.c_str());
      if (left_out) left_out->push_back(line);
      continue;
    }
    // The name and time come from the folder, as the PNG carries neither.
    c.name = e.name;
    c.changed = e.changed;
    kept.push_back(std::move(c));
  }
  closedir(d);
  return kept;
}

namespace {

// The writer thread: the newest version of each colouring waits here until it is on disk.
class FolderWriter {
 public:
  explicit FolderWriter(std::string folder) : folder_(std::move(folder)), thread_([this] { run(); }) {}
  // Setting the flag does not drop work: run() writes everything still waiting before it ends, and
  // join waits for that.
  ~FolderWriter() {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      stop_ = true;
    }
    wake_.notify_all();
    thread_.join();
  }

  // A later version takes the place of one still waiting under the same name, so quick changes
  // cost one write.
  void put(const KeptColouring& c, bool is_new) {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      Job& job = waiting_[c.name];
      job.colouring = c;
      // If a new colouring changes before its first write, the job must stay new, or that first
      // write would be allowed to replace a file already there. Example: true, then false, gives
      // true.
      job.is_new = job.is_new || is_new;
    }
    wake_.notify_all();
  }

  void flush() {
    std::unique_lock<std::mutex> lock(mutex_);
    // An empty map is not enough: the job being written has already left it, and only busy_ tells
    // of it.
    idle_.wait(lock, [this] { return waiting_.empty() && !busy_; });
  }

  std::string trouble() {
    std::lock_guard<std::mutex> lock(mutex_);
    return trouble_;
  }

  std::string note_trouble(const std::string& why) {
    std::lock_guard<std::mutex> lock(mutex_);
    return trouble_ = why;
  }

  // A name nobody has taken: not on disk, not waiting to be written.
  std::string free_name(const std::string& wanted) {
    std::lock_guard<std::mutex> lock(mutex_);
    // Takes off the four characters of ".png", so "car.png" is followed by "car-2.png" and
    // "car-3.png". The name given must end that way.
    std::string stem = wanted.substr(0, wanted.size() - 4);
    for (int n = 1;; ++n) {
      std::string name = n == 1 ? wanted : stem + "-" + std::to_string(n) + ".png";
      struct stat st {};
      // lstat makes even a link that leads nowhere count as a taken name.
      if (!waiting_.count(name) && lstat((folder_ + "/" + name).c_str(), &st) != 0) return name;
    }
  }

  const std::string& folder() const { return folder_; }

  // Makes each missing parent in turn. For "/home/x" the first pass tries "/home" and the second,
  // where no slash is left, the whole path. A folder already there is no failure.
  std::string make_folder() {
    std::string path;
    for (size_t at = 1; at != std::string::npos;) {
      at = folder_.find('/', at + 1);
      path = folder_.substr(0, at);
      if (mkdir(path.c_str(), 0755) != 0 && errno != EEXIST)
        return "Cannot keep colourings in " + platform::printable_name(folder_) + ": " + std::strerror(errno);
    }
    return "";
  }

 private:
  struct Job {
    KeptColouring colouring;
    bool is_new = false;
  };

  void run() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
      // Woken by new work or by the stop flag; the thread ends only when the map is empty too.
      wake_.wait(lock, [this] { return stop_ || !waiting_.empty(); });
      if (waiting_.empty()) return;
      // The first job by name, not by age, since the map is ordered by name.
      Job job = std::move(waiting_.begin()->second);
      waiting_.erase(waiting_.begin());
      busy_ = true;
      // Unlocked while encoding and writing, so that put() and trouble() need not wait for the
      // disk.
      lock.unlock();
      std::string why = write(job);
      lock.lock();
      busy_ = false;
      // A write that succeeds clears the trouble of an earlier one.
      trouble_ = why;
      idle_.notify_all();
    }
  }

  std::string write(const Job& job) {
    // Made again for each job, as the folder may have been removed since the store last checked.
    std::string made = make_folder();
    if (!made.empty()) return made;
    std::string bytes = colouring_png(job.colouring);
    if (bytes.empty()) return "Cannot keep the colouring: out of memory";
    // The first write of a new name must not replace a file; later versions of the same colouring
    // must.
    std::string why = platform::write_file_safely(folder_ + "/" + job.colouring.name, bytes,
                                                  job.is_new ? platform::Replace::Never : platform::Replace::Allowed);
    return why.empty() ? "" : "Cannot keep colourings in " + platform::printable_name(folder_) + ": " + why;
  }

  std::string folder_;
  std::mutex mutex_;
  std::condition_variable wake_, idle_;
  std::map<std::string, Job> waiting_;
  bool busy_ = false, stop_ = false;
  std::string trouble_;
  // Declared last so that the mutex, the map and the flags are constructed before run() starts
  // using them.
  std::thread thread_;
};

// Into removed/, under a name not yet taken there, both folders flushed to the disk.
std::string move_out(const std::string& folder, const std::string& name) {
  std::string removed = folder + "/removed";
  if (mkdir(removed.c_str(), 0755) != 0 && errno != EEXIST) return std::strerror(errno);
  std::string stem = name.size() > 4 ? name.substr(0, name.size() - 4) : name;
  // Tries "car.png", then "car-2.png" and so on up to "car-999.png".
  for (int n = 1; n < 1000; ++n) {
    std::string to = removed + "/" + (n == 1 ? name : stem + "-" + std::to_string(n) + ".png");
    std::string why = platform::move_without_replacing(folder + "/" + name, to);
    if (why.empty()) {
      // The move changes the entries of both folders, so both are flushed.
      for (const std::string& f : {folder, removed}) {
        int fd = open(f.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd >= 0) {
          fsync(fd);
          close(fd);
        }
      }
      return "";
    }
    // The mover answers with text, so a taken name is known by the system's words for EEXIST; any
    // other reason ends the search.
    if (why != std::strerror(EEXIST)) return why;
  }
  return std::strerror(EEXIST);
}

}  // namespace

// The four functions share one writer. When the last copy of them is gone, its destructor finishes
// the waiting writes and joins the thread.
ColouringStore colourings_folder_store(const std::string& folder) {
  auto writer = std::make_shared<FolderWriter>(folder);
  ColouringStore s;
  s.write = [writer](KeptColouring& c, bool is_new) {
    // A folder that cannot be made is said at once, not a write later.
    if (std::string why = writer->make_folder(); !why.empty()) return writer->note_trouble(why);
    // `c` is the caller's own object, so the caller learns the name its colouring got.
    if (is_new) c.name = writer->free_name(c.name);
    // From here on "" means only that the colouring is queued; a failure on disk shows up later in
    // trouble().
    writer->put(c, is_new);
    return std::string();
  };
  s.remove = [writer](const std::string& name) {
    // A version still waiting would put the file back into the folder after it had been moved out,
    // so the queue is emptied first.
    writer->flush();
    std::string why = move_out(writer->folder(), name);
    return why.empty() ? "" : "Cannot move " + platform::printable_name(name) + " out of the gallery: " + why;
  };
  s.flush = [writer] { writer->flush(); };
  s.trouble = [writer] { return writer->trouble(); };
  return s;
}
