#pragma once
// frmKeyWords: the keywords of the active text (beginning marker, keyword,
// end marker) gathered into a list from the caret on, gone to, numbered,
// deleted from the text, freed of their markers, and copied or saved.
// It also keeps the two markers (and, in the word processor, the two
// keyword colours).  frmKeywordEntry: a keyword typed or picked from a
// keyword list file, handed back to the text window, which puts it
// between the markers at the caret.
//
// Settings by role: "Keywords.Begin", "Keywords.End",
// "Keywords.BackColour", "Keywords.ForeColour", the place "Keywords"
// (.Left, .Top, .Width, .Height); the entry dialog's place
// "KeywordEntry" (.Left, .Top) and its list file "KeywordEntry.ListFile".
// A program that binds no line for the markers and colours keeps them for
// its run.

#include <QDialog>
#include <QPointer>
#include <functional>

#include "common/platform/system/modal_driver.h"
#include "common/text_windows/keyword_ops.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace vh {

class TextControl;

// Where the programs' windows differ.
struct KeywordsEdition {
  // The active text, asked anew at each step (nullptr: none open).
  std::function<TextControl *()> document;
  // The active text's file name, for "Copy file name on line after keyword ?".
  std::function<QString()> documentName;
  // Marks the active text altered after a change.
  std::function<void()> markAltered;
  // The labels on how keywords are entered.
  QStringList hints = {QStringLiteral("Select words in text and press Ctrl-Shift-K to mark as keywords")};
  // The two colour buttons with their samples.
  bool colours = false;
  // Marker removal only within a selection of the text, and the freed
  // keyword black on white.
  bool removeWithinSelection = false;
  bool recolourOnRemoval = false;
  // The clipboard viewer after a copy.
  bool showClipboardAfterCopy = false;
  // The saved keyword list asked for in the system's file dialog (the
  // user's setting), else in the suite's.
  std::function<bool()> standardFileDialog;
  int minimumHeightTwips = 4290;
};

// Markers of the settings.
KeywordMarkers keywordMarkersSetting();

class frmKeyWords : public QDialog, public ModalDriver<frmKeyWords> {
  Q_OBJECT
 public:
  // settingsOnly: the markers and colours only; every list and text
  // command says it is not available now.
  frmKeyWords(KeywordsEdition edition, bool settingsOnly, QWidget *parent = nullptr);
  ~frmKeyWords() override;
  static void showModal(const KeywordsEdition &edition, bool settingsOnly, QWidget *parent = nullptr);
  // Beside the text; the window already open comes to the front.
  static frmKeyWords *showModeless(const KeywordsEdition &edition, QWidget *parent = nullptr);
  static frmKeyWords *loaded();

  QListWidget *lstKeyWords = nullptr, *lstKeywordPosition = nullptr;
  QPushButton *cmdGather = nullptr, *cmdSelectAll = nullptr, *cmdNumberKeywords = nullptr, *cmdDelete = nullptr,
              *cmdRemoveMarkers = nullptr, *cmdClipCopy = nullptr, *cmdDiskSave = nullptr, *cmdExit = nullptr,
              *cmdEndnoteCharLeft = nullptr, *cmdEndnoteCharRight = nullptr, *cmdKWBackColour = nullptr,
              *cmdKWForeColour = nullptr;
  QCheckBox *chkConfirmEachInstance = nullptr;
  QLineEdit *txtBegin = nullptr, *txtEnd = nullptr;
  QLabel *lblBackground = nullptr, *lblForeground = nullptr;
  int ConfirmEachInstance = 0;
  const bool settingsOnly;

  void Gather();
  void GoToKeyword(int row);
  void RemoveListedKeyword(int row);
  void NumberKeywords();
  void DeleteInText();
  void RemoveMarkers();
  // mode 0 the clipboard, 1 a file.
  void ExportSelectedKeywords(int mode);
  void ChooseColour(bool background);
  void PickMarkerCharacter(bool endMarker);

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;
  void done(int result) override;

 private:
  // The text to work on, with the markers; false (and said) when either
  // is missing.
  TextControl *ready();
  // Del in the list, Ctrl+Shift+F2 on the gather button.
  bool ownKey(QObject *watched, int key, Qt::KeyboardModifiers mods);
  void noText(const QString &summary, int icon);
  void showSample(QLabel *label, long colour);
  KeywordQuestion confirm(const QString &question, bool withKeyword) const;
  KeywordsEdition edition_;
};

// Where the entry dialogs differ.
struct KeywordEntryEdition {
  // "S&ymbols and colour": the keywords window in its settings-only mode.
  std::function<void(QWidget *parent)> showSettings;
};

class frmKeywordEntry : public QDialog, public ModalDriver<frmKeywordEntry> {
  Q_OBJECT
 public:
  frmKeywordEntry(const QString &selected, KeywordEntryEdition edition, QWidget *parent = nullptr);
  // The keyword accepted, nullopt when the dialog closed without one.
  static std::optional<QString> ask(const QString &selected, const KeywordEntryEdition &edition,
                                    QWidget *parent = nullptr);

  QLineEdit *txtKeyword = nullptr;
  QListWidget *lstKeywords = nullptr;
  QGroupBox *FrameList = nullptr;
  QPushButton *cmdAccept = nullptr, *cmdReject = nullptr, *cmdListItemToLine = nullptr, *cmdKeywordToList = nullptr,
              *cmdDelete = nullptr, *cmdLoadList = nullptr, *cmdSaveList = nullptr, *cmdParameters = nullptr;
  int KeywordListAltered = 0;
  std::optional<QString> EnteredKeyword;

  void Accept();
  void LoadKeywordList(const QString &path);
  void GetList();
  bool SaveKeywordList();
  // 0 go on, 1 cancel.
  int AskSaveAlteredList();

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;
  void done(int result) override;

 private:
  KeywordEntryEdition edition_;
};

}  // namespace vh
