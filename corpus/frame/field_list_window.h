#pragma once
// frmListFields, "Fields in text": every field of the main window's text
// pane with its number, visible text, contents, type and position.  The
// user goes to a field, deletes fields (their visible text stays), opens a
// hyperlink's target with the chosen browser, or copies the list out.

#include <QDialog>
#include <QList>
#include <QString>

#include "common/platform/system/modal_driver.h"

class QAction;
class QFrame;
class QMenu;
class QMenuBar;
class QPlainTextEdit;
class QTableWidget;

namespace vh {
class TextControl;
}

namespace vh::corpus {

class CorpusMainWindow;
class CorpusSettings;

struct FieldRow {
  int number = 0;
  QString text, contents;
  bool hyperlink = false;
  int location = 0;  // the field's start (0-based caret position)
};
// The fields of a text in text order; the caret is left where it was.
QList<FieldRow> listFields(TextControl &text);
// The text of rows as "View text window" and "Clip selection" give them:
// one line per field, its five columns separated by tabs.
QString fieldRowsText(const QList<FieldRow> &rows);
// Whether a link may go to a browser as its argument: not empty and not
// starting with "-", which a program would read as an option.
bool linkFitsBrowser(const QString &link);

class frmListFields : public QDialog, public ModalDriver<frmListFields> {
 public:
  frmListFields(TextControl &text, CorpusSettings &settings, QWidget *parent = nullptr);
  static void showModal(TextControl &text, CorpusSettings &settings, QWidget *parent = nullptr);

  QMenuBar *menuBar;
  QTableWidget *igFields;
  QFrame *Frame1;
  QPlainTextEdit *rtfAllFields;
  QMenu *mnuPopup;
  QAction *action(const QString &caption) const;

  QList<FieldRow> rows;
  void Refresh();
  void GotoField();
  void Delete();
  void SelectAll();
  void ClipSelection();
  void ViewTextWindow();
  void OpenLink();
  void Exit();

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;
  void closeEvent(QCloseEvent *event) override;

 private:
  TextControl &text_;
  CorpusSettings &settings_;
  int caretBefore_ = 0;
  QList<QAction *> actions_;
  void storePlace();
};

void installFieldListWiring(CorpusMainWindow &window);

}  // namespace vh::corpus
