#pragma once
// frmFindStingInList, "Find string in list" (the file windows call it
// "Find file in list"): asks for the text a list is searched for.  It opens with the host value "ListSearchText" and
// DialogResult 0; "&Search" (or Enter) stores the box's text there and
// sets DialogResult 1; "&Close" (or Esc) changes neither.

#include <QDialog>
#include <QStringList>
#include <functional>
#include <optional>

#include "common/platform/system/modal_driver.h"

class QAbstractItemView;
class QLineEdit;
class QPushButton;

namespace vh {

class frmFindStingInList : public QDialog, public ModalDriver<frmFindStingInList> {
 public:
  explicit frmFindStingInList(QWidget *parent = nullptr,
                              const QString &caption = QStringLiteral("Find string in list"));
  static void showModal(QWidget *parent = nullptr, const QString &caption = QStringLiteral("Find string in list"),
                        const std::function<void(frmFindStingInList &)> &dress = {});

  QLineEdit *txtStrToFind;
  QPushButton *cmdSearch, *cmdClose;
  void Search();
};

// "Find file in list": asks for the text and finds the next name holding
// it (ignoring case), from the entry after `selectedIndex` (-1: from the
// first); when none holds it, offers to search again from the top.  The
// index of the match, -1 when the user stopped.
int FindInFileList(const QStringList &names, int selectedIndex, QWidget *parent = nullptr);
QString noFindText(const QString &text);

// A program's own words and look for the same search: the window's
// caption, the question when nothing (further) holds the text, and its
// dress (fonts, colours, size) before it is shown.
struct FindInListForm {
  QString caption = QStringLiteral("Find file in list");
  std::function<QString(const QString &text)> noFind = noFindText;
  std::function<void(frmFindStingInList &window)> dress;
};
int FindInFileList(const QStringList &names, int selectedIndex, QWidget *parent, const FindInListForm &form);
// A program that asks for the list's search text in a window of its own
// (the file manager's find window in its file-list mode) sets it here: it
// gives the text, or none when the user gave up.  None set: "Find file in list".
using ListSearchPrompt = std::function<std::optional<QString>(QWidget *parent)>;
void setProgramListSearchPrompt(ListSearchPrompt prompt);
// A program whose list searches say that a text is wanted when the window
// was closed without one ("Enter string for search.", Retry asks again,
// Cancel ends the search) sets this; by default such a search just ends.
void setProgramListSearchAsksForText(bool on);

// Shows a find in a list of files whose rows are several selectable: the
// found row becomes the current and a selected one and is scrolled into
// view; the marks of the rows above it go, those below it stay.
void SelectFoundRow(QAbstractItemView *list, int found);

}  // namespace vh
