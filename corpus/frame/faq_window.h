#pragma once
// frmFAQs, "Frequently asked questions": the questions-and-answers file in
// a rich-text box under a tree of its headings.  A heading is a line that
// starts with "§" and a level digit 1 to 4 (any other character after "§":
// level 1, the text from that character on).

#include <QDialog>
#include <QList>
#include <QString>

#include "common/platform/system/modal_driver.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QSplitter;
class QTreeWidget;
class QMenuBar;

namespace vh {
class TextControl;
}

namespace vh::corpus {

class CorpusMainWindow;
class CorpusSettings;

struct FaqHeading {
  int position = 0;  // of the "§" (0-based)
  int level = 1;
  QString text;
  int parent = -1;  // index of the heading it hangs under, -1 for the top
};
// The headings of a text in text order.  A heading hangs under the nearest
// heading above it of a lower level (a level-3 heading after a level-1 one
// hangs under that one), or at the top when there is none.
QList<FaqHeading> faqHeadings(const QString &text);

class frmFAQs : public QDialog, public ModalDriver<frmFAQs> {
 public:
  frmFAQs(CorpusSettings &settings, QWidget *parent = nullptr);
  static void showModal(CorpusSettings &settings, QWidget *parent = nullptr);

  QMenuBar *menuBar;
  QSplitter *imgSplitH;
  QTreeWidget *treeEntries;
  TextControl *rtfTextBox;
  QLineEdit *FindString;
  QPushButton *cmdFind, *cmdExit, *cmdCentreOnScreen, *cmdResetSplitter;
  QList<FaqHeading> headings;
  int SearchStart = 0;

  void BuildHeadingTree();
  void SelectHeading(int index);
  // False (after the message) when there is no further find.
  bool Find();
  void ShowInfo();
  void CentreOnScreen();
  void ResetDivision();

 protected:
  void closeEvent(QCloseEvent *event) override;
  void showEvent(QShowEvent *event) override;
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  CorpusSettings &settings_;
  QString file_;
  bool arranged_ = false;
};

void installFaqWiring(CorpusMainWindow &window);

}  // namespace vh::corpus
