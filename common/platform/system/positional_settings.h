#pragma once
// The suite's settings files: no sections and no keys, line N holds
// setting N.  Each program declares its own lines (type and default); the
// byte rules of reading and writing are the same for all of them.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QVariant>
#include <functional>
#include <memory>
#include <vector>

namespace vh {

enum class SettingType : char {
  Text = 'T',     // the text as it stands
  Int16 = 'I',    // leading number, rounded, -32768..32767
  Int32 = 'L',    // leading number, rounded, 32-bit range
  Single = 'F',   // leading number as single precision
  Byte = 'B',     // leading number, rounded, 0..255
  NumText = 'N',  // leading number kept as its decimal text
  Double = 'D',   // leading number as double precision
};

// How some programs write and read particular lines.
enum class LineForm : char {
  Plain,               // as the line's type says
  SignBlank,           // a non-negative number is written with a blank before it
  FirstCharacter,      // a text line keeps only its first character
  WholeLineNumber,     // the whole line must be a number, else the value stays
};

// The first character of a text (a marker, a placeholder): both units of
// one beyond the basic plane, since half of one is no character.
QString firstCharacter(const QString &text);

// The leading number of a text: leading blanks and tabs skipped, digits
// with an optional sign, decimal point and exponent; 0 when there is none.
// With `blanksAnywhere`, blanks, tabs and line feeds are skipped wherever
// they stand, as the readers that parse a whole line do ("1 2" is 12).
double leadingNumber(const QString &text, bool blanksAnywhere = false);

// How much of the number syntax a reader takes, from the narrowest.
enum class NumberRule {
  Leading,         // as leadingNumber(text)
  BlanksAnywhere,  // as leadingNumber(text, true)
  // Also "&H" and "&O" whole numbers (hexadecimal, octal; eight hex digits
  // with the top bit set read as the negative 32-bit value, as system
  // colours are written) and "D" as well as "E" before the exponent.
  Full,
};
double leadingNumber(const QString &text, NumberRule rule);
// A measure typed into a dialog's box: leadingNumber's value, a comma with
// no point before it read as the decimal point, so that "2,5" and "2.5"
// are the same size in every locale.
double typedMeasure(const QString &text, NumberRule rule = NumberRule::Leading);
// Rounds halves to the even neighbour, as the settings readers do.
double roundHalfEven(double v);
// Shortest decimal text of a single-precision value, "." as the point.
QString singleToText(float v);
// A number as Basic's Str writes it: up to 7 (single) or 15 (double)
// significant digits, no zero before the point (".75", "-.5"), an exponent
// for very large or small values ("1E+21", "1.5E-05"), whole numbers
// without a point.
QString basicNumberText(double v, int significantDigits);

class PositionalSettings {
 public:
  explicit PositionalSettings(int lineCount = 512);

  int lineCount() const { return int(lines_.size()); }

  // Declares line `line` (1-based); the value starts at the default.
  void declare(int line, SettingType type, const QVariant &defaultValue = QVariant(),
               const QString &name = QString());
  void declareRange(int first, int last, SettingType type, const QVariant &defaultValue = QVariant());
  // A setting kept on two lines: the writer puts the value on both and the
  // reader assigns both, so the later line wins.
  void declareTwin(int line, int twinLine);
  void declareForm(int line, LineForm form);

  SettingType type(int line) const;
  int lineOf(const QString &name) const;  // 0 when unknown

  QVariant value(int line) const;
  void setValue(int line, const QVariant &v);
  QString text(int line) const { return value(line).toString(); }
  qint64 number(int line) const { return value(line).toLongLong(); }
  float single(int line) const { return value(line).toFloat(); }
  QVariant value(const QString &name) const { return value(lineOf(name)); }
  void setValue(const QString &name, const QVariant &v) { setValue(lineOf(name), v); }

  // Assigns a line's text by its type's rules.  Returns false (and leaves
  // the value as it was) when a number lies outside the type's range.
  bool assign(int line, const QString &text);
  // The text a line is written as.
  QString lineText(int line) const;

  struct ReadReport {
    bool found = false;     // the file exists
    bool opened = false;    // and could be read
    bool tooLarge = false;  // no settings file is that large; its tail kept defaults
    // A UTF-16 or UTF-32 file whose units do not all make characters: no
    // line of it is taken.
    bool undecodable = false;
    int linesAssigned = 0;
  };
  // Far beyond any file a program writes (512 lines of long paths stay
  // under 300 KB); only keeps a wrong file from being read into memory.
  static constexpr qsizetype kMaxFileBytes = 16 * 1024 * 1024;

  // Reads the file line by line.  A file saved as UTF-16 or UTF-32 (its
  // byte-order mark first, as an editor's "Unicode" form writes it) is read
  // by its characters.  A line ends at CR, CR LF or a lone LF (a
  // file edited on Linux or saved with lone CRs); the byte after a CR is
  // skipped only when it is that LF.  Zero bytes are
  // dropped; bytes after the last line end form no line; lines past the
  // last declared one are ignored.  Lines of any length are read whole.
  ReadReport readFile(const QString &path);
  ReadReport parse(const QByteArray &bytes);
  // Some programs' readers go line by line instead: a last line without an
  // end is read too.
  void setLoneCrKeepsNextByte(bool on) { loneCrKeepsNextByte_ = on; }
  // For files whose values may hold a line feed (word delimiters): in a
  // file that has any CR, a lone LF is part of its line; only a file
  // without a single CR (edited on Linux) has its lines ended by LF.  A
  // CR right before a CR LF is its value's too ("\t\n\r" + CR LF).
  void setLineFeedsStayInCrLines(bool on) { lineFeedsStayInCrLines_ = on; }
  // Number lines skip blanks, tabs and line feeds anywhere in the line, not
  // only before the number.
  void setNumbersSkipBlanksAnywhere(bool on) { numberRule_ = on ? NumberRule::BlanksAnywhere : NumberRule::Leading; }
  void setNumberRule(NumberRule rule) { numberRule_ = rule; }
  // Single and double values written in Basic's form (basicNumberText)
  // rather than the shortest round-trip form.
  void setBasicNumberForms(bool on) { basicNumberForms_ = on; }
  // Carriage returns, line feeds and zero bytes inside a text value are
  // left out when it is written, so that no value can split its line and
  // move every later one.
  void setLineBreaksDroppedOnWrite(bool on) { lineBreaksDropped_ = on; }
  // Lines whose first character is one of these are comments: skipped and
  // not counted, so the next line still takes the next position.  A value
  // of the program's own that begins with one is written so that it reads
  // back as that value, in its line.
  void setCommentCharacters(const QByteArray &characters) { commentCharacters_ = characters; }

  // Every line followed by CR LF.  A line that Windows-1252 can hold is
  // written in it; one that it cannot (a path with other characters) is
  // written as UTF-8, which the reader recognises, so nothing is lost.  A
  // text holding CR or LF keeps them as two private-use characters (so as
  // UTF-8), read back as CR and LF: no later line moves.
  QByteArray serialize() const;
  // Whole or not at all: the old file stays until the new one is complete.
  // The file readFile last found but could not read whole (a read error,
  // or larger than kMaxFileBytes) is never written over: this run's values
  // would replace the user's own.  False then, with unreadFileReason().
  bool writeFile(const QString &path, QString *error = nullptr) const;
  // The same for a program that lays its lines out itself: `bytes` are
  // written whole, unless `path` is the file kept unread.
  bool writeFileAs(const QString &path, const QByteArray &bytes, QString *error = nullptr) const;
  // For a program that reads its file itself and could not read it whole.
  void keepUnreadFile(const QString &path) { unreadPath_ = path; }
  // The file kept as it is, empty when the last read was whole.
  const QString &unreadFile() const { return unreadPath_; }
  bool keepsUnread(const QString &path) const;

 private:
  struct Line {
    SettingType type = SettingType::Text;
    QVariant value;
    QVariant defaultValue;
    QString name;
    int twin = 0;
    LineForm form = LineForm::Plain;
  };
  std::vector<Line> lines_;
  bool loneCrKeepsNextByte_ = false;
  bool lineFeedsStayInCrLines_ = false;
  NumberRule numberRule_ = NumberRule::Leading;
  bool basicNumberForms_ = false;
  bool lineBreaksDropped_ = false;
  QByteArray commentCharacters_;
  QString unreadPath_;
  bool assignOne(int line, const QString &text);
  bool valid(int line) const { return line >= 1 && line <= int(lines_.size()); }
};

// Why a file that could not be read whole at the start is not saved.
QString unreadFileReason();
// Why a device or a pipe standing at a path is neither read as a file nor
// replaced by one.
QString notAFileReason();

// How a settings or list file is told from the bytes it begins with.
enum class WideFileForm {
  None,         // no UTF-16 or UTF-32 byte-order mark: bytes as they stand
  Converted,    // a UTF-16 or UTF-32 file, now in UTF-8
  Undecodable,  // marked so, but units that make no character follow
};
// A file saved as UTF-16 or UTF-32 after its byte-order mark, put into the
// UTF-8 that the line readers take (decodeFileLine reads it back as the
// characters it held); the mark itself is dropped.  `utf8` is set only when
// the form is Converted.
WideFileForm wideFileAsUtf8(QByteArrayView bytes, QByteArray *utf8);
// True when `bytes` begin with a UTF-16 or UTF-32 byte-order mark.
bool startsWithWideMark(QByteArrayView bytes);

// Decodes one line of a settings or list file: UTF-8 when it holds bytes
// above 127 and is valid UTF-8, else Windows-1252.
QString decodeFileLine(QByteArrayView bytes);
// Encodes one line: Windows-1252 when it can hold the text (and the text
// reads back from it), else UTF-8.
QByteArray encodeFileLine(const QString &text);
// The same bytes put after what `out` holds (no line end), for a file made
// of many lines.  True when the text holds a CR or an LF, which would end
// its line early: a list's save looks for them in the same pass, as after a
// sort each visit to a scattered line costs more than the work done there.
bool appendFileLine(QByteArray &out, const QString &text);

// Writes a settings or list file whole or not at all: the old file stays
// until the new one is complete.  False with the reason when it fails.
bool writeWholeFile(const QString &path, const QByteArray &bytes, QString *error = nullptr);
// The same for a file made in parts, so a long one is never held whole:
// `nextPart` fills its argument with the next part and returns false when
// there is none left.
bool writeWholeFileInParts(const QString &path, const std::function<bool(QByteArray *part)> &nextPart,
                           QString *error = nullptr);

// Many files written whole or not at all, made durable together: a file
// waiting for the disk costs a command that rewrites thousands of files
// most of its time when each is flushed alone.  Each added file is written
// to a temporary beside it at once and its write-back started; commit()
// waits for them all and puts each in place of its old file, in the order
// added.  Until then every old file stays as it was.  Only an unnamed
// temporary (O_TMPFILE) waits: a file dropped uncommitted, or a killed
// process, then leaves nothing behind.  Where the file system has none
// (vfat, FUSE, CIFS) the temporary has a name in the folder, and such a
// file is put in place as soon as it is added, so at most one named
// temporary ever stands, as with one-at-a-time saves.  A file whose flush
// fails is never put in place.
class WholeFileBatch {
 public:
  WholeFileBatch();
  ~WholeFileBatch();
  WholeFileBatch(const WholeFileBatch &) = delete;
  WholeFileBatch &operator=(const WholeFileBatch &) = delete;
  // False with the reason when the file could not be written out; it is
  // then not in the batch and its old file stays.
  bool add(const QString &path, const QByteArray &bytes, QString *error = nullptr);
  qsizetype size() const { return qsizetype(files_.size()); }
  // One entry an added file, in the order added: empty where it is now
  // on the disk, else why its old file stayed.  The batch is empty after.
  QStringList commit();

 private:
  struct File;
  void commitWaiting();
  std::vector<std::unique_ptr<File>> files_;
  // Results of files already put in place, ahead of those still waiting.
  QStringList done_;
};

namespace test {
// Disk faults a test cannot cause itself as root on any file system: a
// disk that fills only because of the batch's waiting temporaries, a flush
// the device fails, a file system without unnamed temporaries.
struct BatchDiskFaults {
  // Asked with the number of files waiting; true refuses the next write.
  std::function<bool(qsizetype waiting)> refuseWrite;
  // Stands for fdatasync(fd): -1 with errno set fails the flush.
  std::function<int(int fd)> flush;
  bool namedTemporaries = false;
};
BatchDiskFaults &batchDiskFaults();
}  // namespace test

}  // namespace vh
