#pragma once
// frmHyperlinksForText: the links a hyperlink file (.hpl) beside a text
// lists, from places in the text to other files or web pages, in a
// two-column list; "&Load" opens the chosen link's target with the viewer
// or program that suits it.

#include <QByteArray>
#include <QDialog>
#include <QList>
#include <QString>
#include <functional>

#include "common/platform/system/modal_driver.h"

class QPushButton;
class QTableWidget;

namespace vh::corpus {

class CorpusMainWindow;

struct HyperlinkItem {
  QString source, address;
};

// The pairs of a hyperlink file: comment lines (starting with the comment
// indicator) and empty lines are skipped; a source line is followed by its
// address; a last source without an address keeps an empty one.
QList<HyperlinkItem> parseHyperlinks(const QByteArray &bytes, const QString &commentIndicator);

// The hyperlink file of a text: its path without the last four characters
// (the extension) followed by ".hpl".
QString hyperlinkFileOf(const QString &textPath);

// The program's browser window on a page (anchor, when not 0, opens it at
// "#P_" and the number); installed by the program that has the window,
// else the page is said not to be available.
using PageShower = std::function<void(const QString &page, int anchor)>;
PageShower &pageShower();
void showProgramPage(const QString &page, int anchor = 0);
// The program's context help page, ContextHelp.htm in its folder, and the
// anchor of its part on hyperlinks.
QString contextHelpPage();
// That page in the program's browser window, opened at one of its parts.
void showContextHelpAt(int part);
inline constexpr int kHyperlinksHelpAnchor = 4;
// The part of the help page on the main window.
inline constexpr int kMainWindowHelpAnchor = 2;

// Whether an address names a web page or mail address by its scheme
// (http://, https://, ftp://, mailto:) or starts with "www.".
bool isWebAddress(const QString &address);

// The target of an address: a web address as it stands, a path from the
// root (or a Windows drive's, on that drive's mount) as it stands, else the
// hyperlink file's folder followed by the address (a Windows separator in it
// counts as one); a name that is not there in its case is the one name of
// its folder that matches it ignoring case.
QString hyperlinkTarget(const QString &hyperlinkFile, const QString &address);

// "This file has the extension " + kind, then whether to load it with
// Microsoft + program (and the tail, for Word the note on the internal
// viewer); true for Yes.
bool askOfficeQuestion(const QString &kind, const QString &program, const QString &tail, bool defaultNo);

// How a target is opened, by the first rule that fits.
enum class LinkOpening { WebPage, Image, Word, PowerPoint, Access, Excel, Publisher, Sound, Html, Editor };
LinkOpening linkOpeningOf(const QString &address, const QString &target, bool loadHtmlAsText);

// What the window hands to the rest of the program.
struct HyperlinkServices {
  std::function<void(const QString &page)> showBrowser;
  std::function<void(const QString &file)> showImage, playSound, openInEditor;
  std::function<void(const QString &exeName, const QString &file)> startOffice;
  std::function<void()> showHelp;
};

class frmHyperlinksForText : public QDialog, public ModalDriver<frmHyperlinksForText> {
 public:
  frmHyperlinksForText(const QString &hyperlinkFile, const QString &commentIndicator, bool loadHtmlAsText,
                       HyperlinkServices services, QWidget *parent = nullptr);
  static void showModal(const QString &hyperlinkFile, const QString &commentIndicator, bool loadHtmlAsText,
                        HyperlinkServices services, QWidget *parent = nullptr);

  QTableWidget *ListView1;
  QPushButton *cmdLoad, *cmdExit, *imgQuickHelp;

  // "&Load": opens the target of the selected link.
  void LoadSelected();

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;
  void resizeEvent(QResizeEvent *event) override;

 private:
  QString file_;
  bool loadHtmlAsText_;
  HyperlinkServices services_;
  QList<HyperlinkItem> items_;
  void fitColumns();
};

// "&Hyperlinks for current text": the window on the shown text's hyperlink
// file, or the question whether to read the help on hyperlinks.
void installHyperlinksWiring(CorpusMainWindow &window);

}  // namespace vh::corpus
