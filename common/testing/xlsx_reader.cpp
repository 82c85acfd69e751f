#include "common/testing/xlsx_reader.h"

#include <QList>
#include <QProcess>
#include <QXmlStreamReader>

namespace vh::test {

namespace {

struct FontRecord {
  QString name, rgb;
  double size = 0;
  bool bold = false, italic = false;
};
struct XfRecord {
  int font = 0, fill = 0;
  QString align;
};

QByteArray runUnzip(const QStringList &arguments) {
  QProcess p;
  p.start(QStringLiteral("unzip"), arguments);
  if (!p.waitForFinished(120000) || p.exitStatus() != QProcess::NormalExit) return {};
  return p.readAllStandardOutput();
}

QStringList sharedStrings(const QByteArray &xml) {
  QStringList out;
  QXmlStreamReader r(xml);
  QString current;
  bool inSi = false;
  while (!r.atEnd()) {
    r.readNext();
    if (r.isStartElement() && r.name() == QLatin1String("si")) {
      inSi = true;
      current.clear();
    } else if (r.isStartElement() && inSi && r.name() == QLatin1String("t")) {
      current += r.readElementText();
    } else if (r.isEndElement() && r.name() == QLatin1String("si")) {
      inSi = false;
      out << current;
    }
  }
  return out;
}

void readStyles(const QByteArray &xml, QList<FontRecord> &fonts, QStringList &fills, QList<XfRecord> &xfs) {
  QXmlStreamReader r(xml);
  enum { None, Fonts, Fills, CellXfs } section = None;
  while (!r.atEnd()) {
    r.readNext();
    const auto name = r.name();
    if (r.isStartElement()) {
      const QXmlStreamAttributes a = r.attributes();
      if (name == QLatin1String("fonts")) section = Fonts;
      else if (name == QLatin1String("fills")) section = Fills;
      else if (name == QLatin1String("cellXfs")) section = CellXfs;
      else if (section == Fonts && name == QLatin1String("font")) fonts << FontRecord{};
      else if (section == Fonts && !fonts.isEmpty()) {
        FontRecord &f = fonts.last();
        if (name == QLatin1String("b")) f.bold = a.value(QLatin1String("val")) != QLatin1String("0");
        else if (name == QLatin1String("i")) f.italic = a.value(QLatin1String("val")) != QLatin1String("0");
        else if (name == QLatin1String("sz")) f.size = a.value(QLatin1String("val")).toDouble();
        else if (name == QLatin1String("name")) f.name = a.value(QLatin1String("val")).toString();
        else if (name == QLatin1String("color")) f.rgb = a.value(QLatin1String("rgb")).toString();
      } else if (section == Fills && name == QLatin1String("fill")) fills << QString();
      else if (section == Fills && name == QLatin1String("fgColor") && !fills.isEmpty())
        fills.last() = a.value(QLatin1String("rgb")).toString();
      else if (section == CellXfs && name == QLatin1String("xf"))
        xfs << XfRecord{a.value(QLatin1String("fontId")).toInt(), a.value(QLatin1String("fillId")).toInt(), {}};
      else if (section == CellXfs && name == QLatin1String("alignment") && !xfs.isEmpty())
        xfs.last().align = a.value(QLatin1String("horizontal")).toString();
    } else if (r.isEndElement() &&
               (name == QLatin1String("fonts") || name == QLatin1String("fills") || name == QLatin1String("cellXfs"))) {
      section = None;
    }
  }
}

int rowOf(const QString &ref) {
  qsizetype i = 0;
  while (i < ref.size() && ref[i].isLetter()) ++i;
  return ref.mid(i).toInt();
}

}  // namespace

QByteArray unzipEntry(const QString &zipPath, const QString &entry) {
  return runUnzip({QStringLiteral("-p"), zipPath, entry});
}

QStringList zipEntries(const QString &zipPath) {
  const QString listing = QString::fromUtf8(runUnzip({QStringLiteral("-Z1"), zipPath}));
  return listing.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

QStringList XlsxSheet::columnA(int first) const {
  QStringList out;
  for (int row = first; row <= lastRow; ++row) out << cells.value(QStringLiteral("A%1").arg(row)).text;
  return out;
}

XlsxSheet readXlsx(const QString &path) {
  XlsxSheet sheet;
  const QByteArray sheetXml = unzipEntry(path, QStringLiteral("xl/worksheets/sheet1.xml"));
  if (sheetXml.isEmpty()) return sheet;
  const QStringList strings = sharedStrings(unzipEntry(path, QStringLiteral("xl/sharedStrings.xml")));
  QList<FontRecord> fonts;
  QStringList fills;
  QList<XfRecord> xfs;
  readStyles(unzipEntry(path, QStringLiteral("xl/styles.xml")), fonts, fills, xfs);

  QXmlStreamReader r(sheetXml);
  QString ref, type;
  XlsxCell cell;
  bool inCell = false;
  while (!r.atEnd()) {
    r.readNext();
    if (r.isStartElement()) {
      const auto name = r.name();
      const QXmlStreamAttributes a = r.attributes();
      if (name == QLatin1String("col")) {
        for (int c = a.value(QLatin1String("min")).toInt(); c <= a.value(QLatin1String("max")).toInt(); ++c)
          sheet.columnWidths.insert(c, a.value(QLatin1String("width")).toDouble());
      } else if (name == QLatin1String("c")) {
        inCell = true;
        cell = {};
        ref = a.value(QLatin1String("r")).toString();
        type = a.value(QLatin1String("t")).toString();
        const int s = a.value(QLatin1String("s")).toInt();
        if (s >= 0 && s < xfs.size()) {
          const XfRecord &xf = xfs[s];
          if (xf.font >= 0 && xf.font < fonts.size()) {
            const FontRecord &f = fonts[xf.font];
            cell.fontName = f.name;
            cell.fontSize = f.size;
            cell.bold = f.bold;
            cell.italic = f.italic;
            cell.fontRgb = f.rgb;
          }
          if (xf.fill >= 0 && xf.fill < fills.size()) cell.fillRgb = fills[xf.fill];
          cell.align = xf.align;
        }
      } else if (inCell && name == QLatin1String("f")) {
        cell.isFormula = true;
        r.readElementText();
      } else if (inCell && name == QLatin1String("v")) {
        const QString v = r.readElementText();
        if (type == QLatin1String("s")) {
          cell.isText = true;
          cell.text = strings.value(v.toInt());
        } else {
          cell.text = v;
        }
      } else if (inCell && name == QLatin1String("t")) {  // an inline string
        cell.isText = true;
        cell.text += r.readElementText();
      }
    } else if (r.isEndElement() && r.name() == QLatin1String("c")) {
      inCell = false;
      sheet.cells.insert(ref, cell);
      sheet.lastRow = std::max(sheet.lastRow, rowOf(ref));
    }
  }
  sheet.ok = !r.hasError();
  return sheet;
}

}  // namespace vh::test
