#include "web_browser/tool_pictures.h"

#include <QFont>
#include <QHash>
#include <QPainter>
#include <QPixmap>

namespace vh::roamer {

QString buttonSign(const QString &buttonName) {
  static const QHash<QString, QString> signs = {
      {QStringLiteral("cmdExitBrowser"), QStringLiteral("\u2716")},        // heavy cross
      {QStringLiteral("cmdSettings"), QStringLiteral("\u2699")},           // gear
      {QStringLiteral("cmdHome"), QStringLiteral("\u2302")},               // house
      {QStringLiteral("cmdStartup"), QStringLiteral("\u2691")},            // flag
      {QStringLiteral("cmdRefresh"), QStringLiteral("\u21BB")},            // turning arrow
      {QStringLiteral("cmdZoomOut"), QStringLiteral("\u2296")},            // circled minus
      {QStringLiteral("cmdZoomIn"), QStringLiteral("\u2295")},             // circled plus
      {QStringLiteral("cmdLoaded"), QStringLiteral("\u2261")},             // list
      {QStringLiteral("cmdBack"), QStringLiteral("\u2190")},
      {QStringLiteral("cmdForward"), QStringLiteral("\u2192")},
      {QStringLiteral("cmdSwitchTabsBack"), QStringLiteral("\u21E4")},     // arrow to bar
      {QStringLiteral("cmdSwitchTabsForward"), QStringLiteral("\u21E5")},
      {QStringLiteral("cmdClose"), QStringLiteral("\u2715")},              // light cross
      {QStringLiteral("cmdNewPage"), QStringLiteral("\u271A")},            // plus
      {QStringLiteral("cmdLoad"), QStringLiteral("\u21E9")},               // arrow down into the tab
      {QStringLiteral("cmdNewPageWithLink"), QStringLiteral("\u221E")},    // link
      {QStringLiteral("cmdFavourite"), QStringLiteral("\u2605")},          // star
      {QStringLiteral("cmdCapture"), QStringLiteral("\u2B1A")},            // dotted frame
      {QStringLiteral("cmdTextEditor"), QStringLiteral("\u270E")},         // pencil
      {QStringLiteral("cmdRTF"), QStringLiteral("\u00B6")},                // pilcrow
      {QStringLiteral("cmdDirLister"), QStringLiteral("\u25A4")},          // lined square
      {QStringLiteral("cmdExplorer"), QStringLiteral("\u2750")},           // stacked squares
      {QStringLiteral("cmdWebList"), QStringLiteral("\u25A6")},            // grid
      {QStringLiteral("cmdHistory"), QStringLiteral("\u25F7")},            // clock face
      {QStringLiteral("cmdSetBookmark"), QStringLiteral("\u2690")},        // open flag
      {QStringLiteral("cmdBookmarks"), QStringLiteral("\u229E")},          // squared plus
      {QStringLiteral("cmdStop"), QStringLiteral("\u25A0")},               // square
      {QStringLiteral("cmdGo"), QStringLiteral("\u279C")},                 // heavy arrow
      {QStringLiteral("cmdStyleBack"), QStringLiteral("\u25C2")},
      {QStringLiteral("cmdStyleForward"), QStringLiteral("\u25B8")},
      // The favourite-site window's own.
      {QStringLiteral("cmdOpenWBs"), QStringLiteral("\u2630")},           // trigram: the page list
      {QStringLiteral("cmdLoadAsNew"), QStringLiteral("\u271A")},
      {QStringLiteral("cmdMagnifier"), QStringLiteral("\u2295")},
      {QStringLiteral("cmdFind"), QStringLiteral("\u25CE")},              // bullseye
      {QStringLiteral("cmdSelectAll"), QStringLiteral("\u25A3")},
      {QStringLiteral("cmdClip"), QStringLiteral("\u25F1")},
      {QStringLiteral("cmdViewSource"), QStringLiteral("\u2039\u203A")},
      {QStringLiteral("cmdPageSetup"), QStringLiteral("\u25F0")},
      {QStringLiteral("cmdPrintPreview"), QStringLiteral("\u25AD")},
      {QStringLiteral("cmdPrint"), QStringLiteral("\u2B13")},
      {QStringLiteral("cmdEdit"), QStringLiteral("\u270E")},
      {QStringLiteral("cmdCopyToRTF"), QStringLiteral("\u00B6")},
      {QStringLiteral("cmdDropDown"), QStringLiteral("\u25BE")},
      {QStringLiteral("cmdExit"), QStringLiteral("\u2716")},
  };
  return signs.value(buttonName);
}

QIcon signPicture(const QString &sign, const QColor &ink) {
  // Drawn large once; the icon scales it to the button.
  constexpr int kSide = 64;
  QPixmap picture(kSide, kSide);
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setPixelSize(kSide * 7 / 8);
  painter.setFont(font);
  painter.setPen(ink);
  painter.drawText(QRect(0, 0, kSide, kSide), Qt::AlignCenter, sign);
  painter.end();
  return QIcon(picture);
}

}  // namespace vh::roamer
