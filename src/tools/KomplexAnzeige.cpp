#include "tools/KomplexAnzeige.h"

#include <QStringList>

#include "formula/Zahltext.h"

QString f_KomplexAnzeige(const QString& s_s, int stellen) {
    const QStringList teile = s_s.split(QLatin1Char('j'));
    double r = 0.0;
    double m = 0.0;
    if (teile.size() > 2 || !f_strengLesen(teile[0], r) ||
        (teile.size() == 2 && !f_strengLesen(teile[1], m))) {
        return {};
    }
    const double mGerundet = f_runden(m, stellen);
    QString text = f_zahlSchreiben(f_runden(r, stellen));
    if (mGerundet != 0.0) {
        text += QLatin1Char('j') + f_zahlSchreiben(mGerundet);
    }
    static const std::pair<const char*, const char*> kErsetzungen[] = {
        {"j+", "j"}, {"j-", "-j"}, {"j", "+j"}, {"++", "+"}, {"-+", "-"}, {"+-", "-"}, {"--", "+"}};
    for (const auto& [von, nach] : kErsetzungen) {
        text.replace(QLatin1String(von), QLatin1String(nach));
    }
    return text;
}
