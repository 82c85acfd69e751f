#pragma once
// frmSectionsWords, "Document sections": one row per heading of the active
// text with the characters, words, pages and share of words of its section
// (deeper sections included) and its position; totals for the whole text.
// Sortable by column, searched, copied as a report, and a jump to a
// section in the text.

#include <QDialog>
#include <QPointer>

#include "word_processor/structure/section_words.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;

namespace vh {
class TextControl;
}

namespace vh::scribe {

namespace sectionwordsline {
inline constexpr int WordsPerPage = 199, Width = 412, Height = 413, Top = 414, Left = 415, FontName = 489,
                     FontSize = 490;
}

class DocumentWindowBase;

class frmSectionsWords : public QDialog {
  Q_OBJECT
 public:
  explicit frmSectionsWords(QWidget *parent = nullptr);
  // Shift+F8: the one window beside the texts (made when needed), read at
  // its first showing.
  static frmSectionsWords *showWindow(QWidget *parent = nullptr);
  static frmSectionsWords *instance();
  // The structure window's "Show &text sections": a window of its own over
  // the caller, which waits for it.
  static frmSectionsWords *showModal(QWidget *parent);

  QTreeWidget *ListView1;
  QLabel *lblWordCount, *lblCharTotal, *lblPageCount, *lblSortField;
  QLineEdit *txtWordsPerPage;
  QPushButton *cmdExit, *cmdRecalculate, *cmdSort, *cmdPutInClip, *cmdFindString, *cmdMoveTo;
  bool sorting = false;

  void Reread();
  void cmdSort_Click();
  void SortByColumn(int column);
  void cmdPutInClip_Click();
  void cmdFindString_Click();
  void cmdMoveTo_Click();
  const SectionWords &figures() const { return figures_; }

 protected:
  void showEvent(QShowEvent *event) override;
  void closeEvent(QCloseEvent *event) override;
  void resizeEvent(QResizeEvent *event) override;
  void done(int result) override;
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  void fill();
  void keepPlace();
  QPointer<DocumentWindowBase> read_;
  SectionWords figures_;
  bool activated_ = false;
  bool descending_ = false;
  int sortColumn_ = -1;  // the column of the last header click
};

}  // namespace vh::scribe
