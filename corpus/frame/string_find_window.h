#pragma once
// frmQuickStringFind, "Find string": finds a string in the plain text of one
// of the program's text windows and selects each find in turn, forwards or
// backwards, with or without regard to case.  The strings searched during
// the run stay in its list; the last string, the direction and the case
// choice are kept from one opening to the next.

#include <QDialog>
#include <QString>
#include <QStringList>

#include "common/platform/system/modal_driver.h"

class QCheckBox;
class QComboBox;
class QPushButton;
class QRadioButton;

namespace vh {
class TextControl;
}

namespace vh::corpus {

class CorpusSettings;

// Which text a search works on (FindTarget): the quick search's text
// selects its find without taking the focus; the context and word-tokens
// windows search their text from the caret.
enum class FindTargetKind { QuickSearch = 0, AdvancedSearch = 1, TextViewer = 2, ContextWindow = 3, TableText = 4, WordTokens = 5 };

// FindHistory: each string followed by CR.  A string after the last CR is
// not an entry.
QStringList findHistoryItems(const QString &history);
QString findHistoryText(const QStringList &items);

// What the window keeps for the run.
struct StringFindMemory {
  QString FindHistory;
  QString lastString;
  bool up = false;
  bool caseSensitive = false;
};
StringFindMemory &stringFindMemory();

class frmQuickStringFind : public QDialog, public ModalDriver<frmQuickStringFind> {
 public:
  frmQuickStringFind(TextControl &target, FindTargetKind kind, CorpusSettings &settings, QWidget *parent = nullptr);
  ~frmQuickStringFind() override;
  // Shows the window modally on target (or hands it to a test's driver).
  static void showFor(TextControl &target, FindTargetKind kind, CorpusSettings &settings, QWidget *parent = nullptr);

  // "&Find" and Enter in the box; false when nothing was found.
  bool find();
  // "&Top": the target's caret to the start.
  void top();

  QComboBox *cboFindString = nullptr;
  QPushButton *cmdFind = nullptr, *cmdTop = nullptr;
  QRadioButton *optDown = nullptr, *optUp = nullptr;
  QCheckBox *chkCase = nullptr;

 protected:
  void done(int result) override;
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  TextControl &target_;
  FindTargetKind kind_;
  CorpusSettings &settings_;
  bool selectionWasShown_ = false;
};

}  // namespace vh::corpus
