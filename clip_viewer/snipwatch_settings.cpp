#include "clip_viewer/snipwatch_settings.h"

#include <QFile>
#include <QFileInfo>
#include <functional>

#include "common/core/file_helpers.h"

namespace vh::snipwatch {
namespace {

// Cuts bytes into lines that end at CR or CR LF, fed in pieces; a lone LF
// belongs to its line.  A file whose first line ends at a lone LF was
// written on Linux: there every LF ends a line as well.  Zero bytes are
// dropped; a line longer than the limit keeps its beginning.
class LineSplitter {
 public:
  // onLine returns false when no further line is wanted.
  explicit LineSplitter(std::function<bool(const QByteArray &)> onLine) : onLine_(std::move(onLine)) {}

  bool feed(const char *bytes, qsizetype size) {
    for (qsizetype i = 0; i < size; ++i) {
      const char b = bytes[i];
      if (afterCr_) {
        afterCr_ = false;
        if (b == '\n') continue;
      }
      if (b == '\n' && lfEndsLines_ == Unknown) lfEndsLines_ = Yes;
      const bool end = b == '\r' || (b == '\n' && lfEndsLines_ == Yes);
      if (end) {
        if (lfEndsLines_ == Unknown) lfEndsLines_ = No;
        afterCr_ = b == '\r';
        const bool more = onLine_(line_);
        line_.clear();
        if (!more) return false;
      } else if (b != '\0') {
        if (line_.size() < kLongestSettingsLine)
          line_.append(b);
        else
          cut_ = true;
      }
    }
    return true;
  }
  // A line longer than the limit was cut: its setting is not the file's.
  bool cut() const { return cut_; }
  // The bytes after the last line end form the last line.
  void finish() {
    if (!line_.isEmpty()) onLine_(line_);
    line_.clear();
  }

 private:
  std::function<bool(const QByteArray &)> onLine_;
  QByteArray line_;
  bool afterCr_ = false;
  bool cut_ = false;
  enum { Unknown, Yes, No } lfEndsLines_ = Unknown;
};

// The splitter that assigns line N to setting N and stops after the last.
LineSplitter settingsAssigner(PositionalSettings &lines, int &n) {
  return LineSplitter([&lines, &n](const QByteArray &text) {
    lines.assign(++n, decodeFileLine(text));
    return n < kSettingsLines;
  });
}

}  // namespace

SnipwatchSettings::SnipwatchSettings() : lines_(kSettingsLines) {
  using T = SettingType;
  lines_.declareRange(1, kSettingsLines, T::Int32, 0);
  for (int l : {5, line::WindowPlacementChoice, line::WindowPercentChoice, line::ControlFontSize,
                line::ControlFontBold, line::UseControlFont, line::EditorZoom, line::ListBarWidthState,
                line::ShowListBar, line::ConfirmNoSave, line::ListBarFontSize, line::ListBarFontBold,
                line::StartWithCumulativeBox, line::AutoLoadLastFile})
    lines_.declare(l, T::Int16, 0);
  for (int l : {line::StorageFolder, line::ControlFontName, line::YourBrowser, line::TopicalNotesFile,
                line::ListBarFontName})
    lines_.declare(l, T::Text, QString());
  lines_.declare(line::CumulativeTextFile, T::Text, kDefaultCumulativeTextFile);
  // Without a settings file the window keeps the system's colours.
  lines_.declare(line::ButtonColour, T::Int32, qint64(kNoButtonColour));
}

bool SnipwatchSettings::parse(const QByteArray &bytes) {
  if (startsWithWideMark(bytes)) {
    // A file an editor saved in its "Unicode" form: its lines are read from
    // the UTF-8 of its characters.
    QByteArray utf8;
    if (bytes.size() > PositionalSettings::kMaxFileBytes || wideFileAsUtf8(bytes, &utf8) != WideFileForm::Converted)
      return false;
    return parse(utf8);
  }
  int n = 0;
  LineSplitter splitter = settingsAssigner(lines_, n);
  if (splitter.feed(bytes.constData(), bytes.size())) splitter.finish();
  return !splitter.cut();
}

void SnipwatchSettings::read(const QString &path) {
  if (path.isEmpty() || !QFileInfo(path).isFile()) return;
  QFile file(path);
  lines_.keepUnreadFile(QString());
  // A file not read whole keeps what it holds: the exit leaves it as it is.
  if (!file.open(QIODevice::ReadOnly)) {
    lines_.keepUnreadFile(path);
    return;
  }
  // Read in pieces up to the last line wanted, so that a huge file of junk
  // costs no more than its first 42 lines.
  int n = 0;
  LineSplitter splitter = settingsAssigner(lines_, n);
  QByteArray chunk(1 << 16, Qt::Uninitialized);
  for (bool first = true;; first = false) {
    const qint64 got = file.read(chunk.data(), chunk.size());
    if (got < 0) {
      lines_.keepUnreadFile(path);
      return;
    }
    // A UTF-16 or UTF-32 file is read whole and by its characters; one
    // that cannot be (damaged, or larger than any settings file) is left
    // as it is at the exit.
    if (first && startsWithWideMark(QByteArrayView(chunk.constData(), got))) {
      const QByteArray whole = chunk.left(got) + file.read(PositionalSettings::kMaxFileBytes + 1 - got);
      if (file.error() != QFileDevice::NoError || !parse(whole)) lines_.keepUnreadFile(path);
      return;
    }
    if (got == 0) {
      splitter.finish();
      break;
    }
    if (!splitter.feed(chunk.constData(), got)) break;
  }
  // Written back, a cut line would replace the user's whole value.
  if (splitter.cut()) lines_.keepUnreadFile(path);
}

bool SnipwatchSettings::write(const QString &path) const {
  QString error;
  if (lines_.writeFileAs(path, lines_.serialize(), &error)) return true;
  ReportSaveDeleteFailure(path, false, error, FailureWording::ReasonSentence);
  return false;
}

}  // namespace vh::snipwatch
