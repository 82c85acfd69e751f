#pragma once
// frmTrackChanges ("Track changes"): switches whether the active text
// records changes, lists the tracked changes of the active text (or of
// every loaded one) into a rich-text box of its own, filtered by kind, and
// hands its opener accept all (88), reject all (-88) or review (99).  The
// box's text is its own: nothing typed there reaches a text; it can be
// loaded, saved and, where the program has it, freed of its change marks
// and counted.  Each program gives its form: its settings lines, its texts
// and the commands that start other programs.

#include <QDialog>
#include <QList>
#include <QStringList>
#include <functional>

#include "common/platform/system/modal_driver.h"
#include "common/text_windows/review_changes.h"

class QCheckBox;
class QLabel;
class QMenuBar;
class QPushButton;
class QRadioButton;

namespace vh {

class TextButtonBar;
class TextControl;
class TextRuler;
class TextStatusBar;

// A loaded text the window can list.
struct TrackedText {
  QString caption;
  TextControl *text = nullptr;
  bool active = false;
};

struct TrackChangesForm {
  KeptPlace place;
  std::function<int()> typeFilter;  // 1 insertions, 2 deletions, 3 both
  std::function<void(int)> setTypeFilter;
  // Empty: the program lists its one text and has no "Examine all loaded
  // texts" box.
  std::function<bool()> examineAll;
  std::function<void(bool)> setExamineAll;
  std::function<QString()> infoPath;  // the file of the box, "" for none yet
  std::function<void(const QString &)> setInfoPath;
  std::function<QList<TrackedText>()> texts;
  // Switches the active text's own recording (and the program's setting).
  std::function<void(TextControl &text, bool on)> setTracking;
  // Whom a change without author of `text` is shown as ("" for nobody).
  std::function<QString(const TextControl &text)> fallbackAuthor;
  std::function<void()> fileProperties, textEditor, smallExplorer, windowsExplorer;
  // Ctrl+6 in the box: the program's table-of-contents marker (none: the
  // key does nothing here).
  std::function<void(TextControl &box, QWidget *window)> tocMarker;
  // The program's typing aids on the box (such as its smart quotes); none:
  // keys are typed as they come.
  std::function<void(TextControl &box)> prepareBox;
  QString textEditorCaption = QStringLiteral("Text &scratchpad");
  QString textEditorKey = QStringLiteral("Ctrl+J");
  QString findKey = QStringLiteral("Ctrl+E");  // "" for none
  bool removeMarking = true, wordReport = true;
  QStringList keyStrings;
  bool pageViewBackground = false;
};

class frmTrackChanges : public QDialog, public ModalDriver<frmTrackChanges> {
 public:
  frmTrackChanges(TrackChangesForm form, QWidget *parent = nullptr);
  ~frmTrackChanges() override;
  // 88 accept all, -88 reject all, 99 review, -1 closed without a command.
  static int showModal(TrackChangesForm form, QWidget *parent = nullptr);
  int result() const { return result_; }

  void ShowState();
  void ToggleState();
  void ListChanges();
  void RemoveMarking();
  void WordsInText();
  void OpenFile();
  bool SaveFile();
  void FileInfo();
  void OperationCancelled();
  void StopListing() { stop_ = true; }
  bool textAltered() const { return altered_; }

  QMenuBar *menuBar = nullptr;
  TextControl *TXTextControl1 = nullptr;
  TextButtonBar *TXButtonBar1 = nullptr;
  TextRuler *TXRuler1 = nullptr;
  TextStatusBar *TXStatusBar1 = nullptr;
  QLabel *lbltrackChanges = nullptr;
  QRadioButton *Option1[3] = {};
  QCheckBox *chkExamineAllTexts = nullptr;
  QPushButton *cmdToggle = nullptr, *cmdShowChanges = nullptr, *cmdReviewing = nullptr, *cmdFind = nullptr,
              *cmdOpen = nullptr, *cmdSave = nullptr, *cmdInfo = nullptr, *cmdExplorer = nullptr,
              *cmdScanner = nullptr, *cmdExit = nullptr, *cmdStopOp = nullptr, *cmdRemoveMarking = nullptr,
              *cmdWords = nullptr;

 private:
  void closeEvent(QCloseEvent *event) override;
  void reject() override;
  void finish(int result);
  QList<TrackedText> listedTexts() const;
  TextControl *activeText() const;
  void listChange(const TrackedText &text, int id, int filter);
  TrackChangesForm form_;
  int result_ = -1;
  bool altered_ = false, firstListing_ = true, stop_ = false, listing_ = false;
  int lastListed_ = -1;
  // The file last opened into the box and what the box did not take from
  // it ("" when it took everything).
  QString loadedPath_, loadLoss_;
};

// The changes separator of the listing and the word report: "+-" 36 times
// and "+".
QString changesSeparator();
// The word report of a listing (`list`, the box's plain text) and the
// texts it lists; with `selection` the report on it alone.
QString trackChangesWordReport(const QString &list, const QList<std::pair<QString, QString>> &captionsAndTexts,
                               int typeFilter, const QString *selection, const QDateTime &now);

}  // namespace vh
