#pragma once
// frmAltMacro: ten one-line texts that Alt+0 to Alt+9 put into the plain
// text window, kept in an Alt macro list (ten lines of ANSI text, line n
// holding the macro of Alt+(n-1)).  The macros live for the program's run
// in altMacros(); the list file is read the first time they are needed and
// written whole or not at all.
//
// The file's path is the setting of role "AltMacroFile".

#include <QByteArray>
#include <QDialog>
#include <QString>
#include <array>
#include <functional>
#include <optional>

#include "common/platform/system/modal_driver.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace vh {

inline constexpr int kAltMacroCount = 10;
using AltMacroTexts = std::array<QString, kAltMacroCount>;

// The first ten lines over `current`: a list of fewer lines leaves the
// later macros as they were; further lines are ignored.  Line ends CR LF,
// LF or CR.
AltMacroTexts readAltMacroLines(const QByteArray &bytes, const AltMacroTexts &current);
// Ten lines, each ended by CR LF; nullopt when a macro holds a character
// the ANSI list cannot keep or a line break.
std::optional<QByteArray> altMacroBytes(const AltMacroTexts &texts);
// Lists above this size are refused as no Alt macro list.
inline constexpr qint64 kAltMacroFileLimit = 1 << 20;
// The bytes of an Alt macro list (UTF-8 for one saved as UTF-16 or
// UTF-32); a pipe, a device, a file holding zero bytes or one over the
// limit is refused with "Can't open file:" and the reason, and false.
bool readAltMacroListBytes(const QString &path, QByteArray *bytes);

struct AltMacroStore {
  AltMacroTexts texts;
  QString path;
  bool loaded = false;
};
AltMacroStore &altMacros();
// The store filled from the file of role "AltMacroFile", once a run (a
// missing or unreadable file is named and leaves the macros empty).
void loadAltMacrosOnce();
// The text of Alt+n (0 to 9), the list read first when it was not.
QString altMacroText(int n);

// How a program asks for the window's list files where it has its own way
// (the tree file picker, say): the title of the question for a list to read,
// the pattern of both questions, and the question itself, which answers the
// chosen path or "" when cancelled.  Without one the suite's dialog asks.
struct AltMacroFileQuestion {
  QString openTitle, pattern;
  std::function<QString(const QString &title, const QString &pattern, const QString &proposed, bool save)> ask;
};
void setAltMacroFileQuestion(AltMacroFileQuestion question);

class frmAltMacro : public QDialog, public ModalDriver<frmAltMacro> {
  Q_OBJECT
 public:
  explicit frmAltMacro(QWidget *parent = nullptr);
  static void showModal(QWidget *parent = nullptr);

  QGroupBox *Frame1 = nullptr;
  std::array<QLineEdit *, kAltMacroCount> Text{};
  QPushButton *cmdSave = nullptr, *cmdNewFile = nullptr, *cmdOk = nullptr;
  bool changed() const { return changed_; }

  // True when the list was written.
  bool SaveToDisk();
  void NewFile();
  void Ok();

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;
  void closeEvent(QCloseEvent *event) override;

 private:
  void showTexts();
  // The path chosen for the list, "" when the question was cancelled.
  QString askListFile(bool save);
  // The boxes into the store.
  void keepTexts();
  bool changed_ = false;
  bool filling_ = false;
};

}  // namespace vh
