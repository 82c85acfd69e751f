// The pictures of the file window's tools the documentation shows: the
// conversion window over a folder of HTML, Word, RTF and XML files, the
// composite-file window, and the list of a dataset's nodes with their files.

#include <QApplication>
#include <QDir>
#include <QListWidget>

#include "common/testing/screenshot.h"
#include "corpus/file_interface/composite_files.h"
#include "corpus/file_interface/file_conversion.h"
#include "corpus/file_interface/node_files_window.h"
#include "corpus/frame/corpus_settings.h"
#include "corpus/frame/test_corpus_main_window.h"

namespace vh::corpus {
namespace {

class FileToolsPictures : public CorpusMainWindowTest {};

TEST_F(FileToolsPictures, ConversionCompositeAndNodeList) {
  const QStringList names{"chapter1.htm", "chapter2.html", "notes.docx", "letter.rtf", "catalogue.xml", "readme.txt"};
  for (const QString &name : names) writeFile("folder/" + name, "text");
  const QString folder = QDir::cleanPath(path("folder"));
  {
    CorpusSettings settings;
    settings.set(kConversionTypeLine, HtmlToText);
    frm_HTML_convert w(settings, folder, names);
    w.resize(640, 400);
    w.show();
    QApplication::processEvents();
    vh::test::keepPicture(w, QStringLiteral("corpus-file-conversion.png"));
  }
  {
    frmJoinFiles w(folder, {"chapter1.htm", "chapter2.html"}, QStringLiteral(".html"));
    w.show();
    QApplication::processEvents();
    vh::test::keepPicture(w, QStringLiteral("corpus-composite-file.png"));
  }
  writeFile("Small.vhx", QByteArray("$\r\n").repeated(11) +
                             "Letters\r\nDUMMY.RTF\r\n***\r\n"
                             "    Garden note\r\ngarden_note.txt\r\n***\r\n"
                             "    Harbour letter\r\nharbour_letter.txt\r\n***\r\n"
                             "        Reply\r\nreply.rtf\r\n***\r\n");
  CorpusMainWindow main;
  main.startUp({path("Small.vhx")});
  main.resize(1000, 700);
  frmNodeFile w(main);
  w.resize(720, 360);
  w.show();
  QApplication::processEvents();
  vh::test::keepPicture(w, QStringLiteral("corpus-node-files.png"));
}

}  // namespace
}  // namespace vh::corpus
