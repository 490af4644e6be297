// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

// elvaris-medien: makes the demo database's sound and video attachments, so that no binary
// media file needs to be kept in the repository.
//   elvaris-medien ton ZIEL.wav     the concert pitch a' (440 Hz), two seconds, as PCM WAV
//   elvaris-medien video ZIEL.avi   a capacitor charging through a resistor, Motion-JPEG AVI

#include <QBuffer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QTextStream>
#include <cmath>
#include <numbers>

namespace {

// Little-endian writers for the RIFF containers.
void u16(QByteArray& b, quint16 v) {
    // The low byte goes first, so u16(b, 0x1234) appends 34 12.
    b.append(static_cast<char>(v & 0xff));
    b.append(static_cast<char>(v >> 8));
}
// The low half goes first, so u32(b, 0x12345678) appends 78 56 34 12.
void u32(QByteArray& b, quint32 v) {
    u16(b, static_cast<quint16>(v & 0xffff));
    u16(b, static_cast<quint16>(v >> 16));
}
void fourcc(QByteArray& b, const char* c) {
    b.append(c, 4);
}
// This overwrites four bytes in place. It fills in sizes that are known only after the data behind
// them has been appended.
void setzeU32(QByteArray& b, qsizetype stelle, quint32 v) {
    QByteArray t;
    u32(t, v);
    b.replace(stelle, 4, t);
}

bool schreiben(const QString& ziel, const QByteArray& daten) {
    QFile f(ziel);
    // The result is true only when the file opened and every byte was written.
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(daten) == daten.size();
}

QByteArray ton() {
    constexpr int kRate = 22050;
    constexpr double kDauer = 2.0;
    constexpr double kFrequenz = 440.0;
    // 22050 samples per second for 2 seconds gives 44100 samples.
    const int n = static_cast<int>(kRate * kDauer);
    QByteArray pcm;
    for (int i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / kRate;
        // Soft start and end, so that the loudspeaker does not click.
        const double huelle = std::min({1.0, t / 0.05, (kDauer - t) / 0.15});
        const double wert = 0.45 * huelle * std::sin(2.0 * std::numbers::pi * kFrequenz * t);
        // The sample is rounded to a signed 16-bit value and written as two bytes. The peak is
        // about 0.45·32767 ≈ 14745, well clear of overflow.
        u16(pcm, static_cast<quint16>(static_cast<qint16>(std::lround(wert * 32767.0))));
    }
    QByteArray w;
    fourcc(w, "RIFF");
    // The RIFF size counts "WAVE" (4), the fmt header and body (8 + 16) and the data header (8),
    // which is 36 bytes, plus the PCM data.
    u32(w, static_cast<quint32>(36 + pcm.size()));
    fourcc(w, "WAVE");
    fourcc(w, "fmt ");
    u32(w, 16);
    u16(w, 1);  // PCM
    u16(w, 1);  // mono
    u32(w, kRate);
    // Byte rate is 22050·2, because each mono 16-bit sample takes two bytes; the next two fields
    // are the block alignment (2) and the bits per sample (16).
    u32(w, kRate * 2);
    u16(w, 2);
    u16(w, 16);
    fourcc(w, "data");
    u32(w, static_cast<quint32>(pcm.size()));
    w.append(pcm);
    return w;
}

// One frame of the charging curve u_C(t) = U (1 - e^(-t/tau)) up to the time `anteil` of 5 tau.
QImage bild(int breite, int hoehe, double anteil) {
    QImage b(breite, hoehe, QImage::Format_RGB32);
    b.fill(Qt::white);
    QPainter p(&b);
    p.setRenderHint(QPainter::Antialiasing);
    // The plot area is inset 34 px on the left, 24 px at the top, 16 px on the right and 34 px at
    // the bottom, which leaves room for the labels.
    const QRectF feld(34, 24, breite - 50, hoehe - 58);
    QFont f = p.font();
    f.setPixelSize(11);
    p.setFont(f);
    // Axes, the final voltage and the time constants.
    p.setPen(QPen(QColor(0x9a, 0xa8, 0xb8), 1, Qt::DashLine));
    // The full width spans 5τ, so the five dashed lines mark 1τ to 5τ.
    for (int k = 1; k <= 5; ++k) {
        const double x = feld.left() + feld.width() * k / 5.0;
        p.drawLine(QPointF(x, feld.top()), QPointF(x, feld.bottom()));
        p.drawText(QRectF(x - 14, feld.bottom() + 2, 28, 14), Qt::AlignCenter,
                   QStringLiteral("%1τ").arg(k));
    }
    p.drawLine(feld.topLeft(), feld.topRight());
    p.setPen(QPen(QColor(0x1a, 0x3c, 0x6e), 1.5));
    p.drawLine(feld.bottomLeft(), feld.bottomRight());
    p.drawLine(feld.bottomLeft(), feld.topLeft());
    p.drawText(QRectF(2, feld.top() - 8, 30, 16), Qt::AlignRight | Qt::AlignVCenter,
               QStringLiteral("U"));
    p.drawText(QRectF(feld.right() - 20, feld.bottom() - 16, 20, 14), Qt::AlignRight,
               QStringLiteral("t"));
    // The curve so far and the point that moves along it.
    QPainterPath kurve;
    const int schritte = 200;
    QPointF punkt;
    for (int i = 0; i <= schritte; ++i) {
        // `s` is the elapsed share of 5τ, so t/τ = 5s and u = 1 − e^(−5s). At `anteil` 1 the curve
        // ends at about 99.3 % of U, which the heading rounds to 99.
        const double s = anteil * i / schritte;  // 0..anteil of 5 tau
        const double u = 1.0 - std::exp(-5.0 * s);
        punkt = QPointF(feld.left() + feld.width() * s, feld.bottom() - feld.height() * u);
        // The first point starts the path and every later one extends it.
        i == 0 ? kurve.moveTo(punkt) : kurve.lineTo(punkt);
    }
    p.setPen(QPen(QColor(0xc0, 0x39, 0x2b), 2.5));
    p.drawPath(kurve);
    p.setBrush(QColor(0xc0, 0x39, 0x2b));
    // After the loop `punkt` holds the last point, which is the current moment in time.
    p.drawEllipse(punkt, 4, 4);
    const double prozent = 100.0 * (1.0 - std::exp(-5.0 * anteil));
    p.setPen(QColor(0x1a, 0x3c, 0x6e));
    f.setPixelSize(13);
    f.setBold(true);
    p.setFont(f);
    p.drawText(QRectF(0, 2, breite, 18), Qt::AlignCenter,
               QStringLiteral("Kondensator laden: u_C = %1 % von U").arg(std::lround(prozent)));
    f.setBold(false);
    f.setPixelSize(12);
    p.setFont(f);
    p.drawText(QRectF(0, hoehe - 18, breite, 16), Qt::AlignCenter,
               QStringLiteral("u_C(t) = U · (1 − e^(−t/τ)),  τ = R · C"));
    return b;
}

QByteArray video() {
    constexpr int kBreite = 320;
    constexpr int kHoehe = 240;
    constexpr int kBilder = 36;
    constexpr int kProSekunde = 8;
    QList<QByteArray> jpegs;
    quint32 groesstes = 0;
    for (int i = 0; i < kBilder; ++i) {
        // The curve grows for most of the film and rests on its end for the last second.
        const double anteil = std::min(1.0, static_cast<double>(i) / (kBilder - kProSekunde));
        QByteArray jpeg;
        QBuffer puffer(&jpeg);
        puffer.open(QIODevice::WriteOnly);
        bild(kBreite, kHoehe, anteil).save(&puffer, "JPG", 45);
        // RIFF chunk data must have even length. The padded size is the one written to the chunk
        // header and to the index.
        if (jpeg.size() % 2 != 0) {
            jpeg.append('\0');
        }
        // The largest frame sets the buffer sizes and the data rate written in the headers.
        groesstes = std::max(groesstes, static_cast<quint32>(jpeg.size()));
        jpegs << jpeg;
    }

    QByteArray a;
    fourcc(a, "RIFF");
    // This is a placeholder for the RIFF size; it is filled in at the end with the file size minus
    // 8.
    u32(a, 0);  // set at the end
    fourcc(a, "AVI ");
    fourcc(a, "LIST");
    // The hdrl list holds "hdrl" (4), the avih chunk (8 + 56) and the strl list (8 + 4 + strh 8 +
    // 56 + strf 8 + 40), 192 bytes in all.
    u32(a, 4 + (8 + 56) + (8 + 4 + (8 + 56) + (8 + 40)));
    fourcc(a, "hdrl");
    fourcc(a, "avih");
    u32(a, 56);
    // The time per frame is in microseconds: 1000000 / 8 = 125000. The next field is the largest
    // frame times 8, as an upper bound on bytes per second.
    u32(a, 1000000 / kProSekunde);
    u32(a, groesstes * kProSekunde);
    u32(a, 0);
    u32(a, 0x10);  // has an index
    // These are the frame count, the initial frames (0), the stream count (1) and the suggested
    // buffer size (the largest frame).
    u32(a, kBilder);
    u32(a, 0);
    u32(a, 1);
    u32(a, groesstes);
    u32(a, kBreite);
    u32(a, kHoehe);
    for (int i = 0; i < 4; ++i) {
        u32(a, 0);
    }
    fourcc(a, "LIST");
    // The strl list size is 4 for "strl", plus strh (8 + 56), plus strf (8 + 40), which is 116.
    u32(a, 4 + (8 + 56) + (8 + 40));
    fourcc(a, "strl");
    fourcc(a, "strh");
    u32(a, 56);
    fourcc(a, "vids");
    fourcc(a, "MJPG");
    u32(a, 0);
    u16(a, 0);
    u16(a, 0);
    u32(a, 0);
    // A scale of 1 and a rate of 8 give 8 frames per second; the length is the 36 frames.
    u32(a, 1);
    u32(a, kProSekunde);
    u32(a, 0);
    u32(a, kBilder);
    u32(a, groesstes);
    // 0xffffffff is quality −1 as an unsigned value.
    u32(a, 0xffffffff);
    u32(a, 0);
    u16(a, 0);
    u16(a, 0);
    u16(a, kBreite);
    u16(a, kHoehe);
    fourcc(a, "strf");
    u32(a, 40);
    // The bitmap header is 40 bytes: width, height, one plane, 24 bits, MJPG compression, and an
    // uncompressed image size of 320·240·3.
    u32(a, 40);
    u32(a, kBreite);
    u32(a, kHoehe);
    u16(a, 1);
    u16(a, 24);
    fourcc(a, "MJPG");
    u32(a, kBreite * kHoehe * 3);
    for (int i = 0; i < 4; ++i) {
        u32(a, 0);
    }

    fourcc(a, "LIST");
    // The position of the movi list's size field is kept for later patching. `movi` marks the
    // "movi" tag, from which both the list size and the index offsets are counted.
    const qsizetype moviGroesse = a.size();
    u32(a, 0);
    const qsizetype movi = a.size();
    fourcc(a, "movi");
    QByteArray index;
    for (const QByteArray& jpeg : jpegs) {
        fourcc(index, "00dc");
        u32(index, 0x10);  // key frame
        // The offset is counted from the "movi" tag, so the first frame's chunk sits at offset 4.
        u32(index, static_cast<quint32>(a.size() - movi));
        u32(index, static_cast<quint32>(jpeg.size()));
        fourcc(a, "00dc");
        u32(a, static_cast<quint32>(jpeg.size()));
        a.append(jpeg);
    }
    // The movi size covers everything from the "movi" tag to the end of the last frame, and
    // excludes the index that follows.
    setzeU32(a, moviGroesse, static_cast<quint32>(a.size() - movi));
    fourcc(a, "idx1");
    u32(a, static_cast<quint32>(index.size()));
    a.append(index);
    // The RIFF size is the whole file minus its 8-byte RIFF header.
    setzeU32(a, 4, static_cast<quint32>(a.size() - 8));
    return a;
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    const QStringList args = QGuiApplication::arguments();
    QTextStream err(stderr);
    if (args.size() != 3 ||
        (args[1] != QLatin1String("ton") && args[1] != QLatin1String("video"))) {
        err << "Aufruf: elvaris-medien ton ZIEL.wav | elvaris-medien video ZIEL.avi\n";
        return 2;
    }
    // The first argument has already been checked to be "ton" or "video", so anything other than
    // "ton" builds the film.
    const QByteArray daten = args[1] == QLatin1String("ton") ? ton() : video();
    if (!schreiben(args[2], daten)) {
        err << "elvaris-medien: " << args[2] << " kann nicht geschrieben werden.\n";
        return 1;
    }
    return 0;
}
