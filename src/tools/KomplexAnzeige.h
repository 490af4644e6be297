#pragma once
// The display of an engine complex text in the two-port and star-delta windows.

#include <QString>

// «rejim» -> real part, then "+j" or "-j" and the imaginary part, each rounded to `stellen`
// decimals (half to even); an imaginary part that rounds to 0 is left out. 3 and 4 give
// "3+j4", 3 and -4 "3-j4", 3 and 0 "3", 0 and 4 "0+j4". A text that is not a complex number
// gives an empty text.
QString f_KomplexAnzeige(const QString& s_s, int stellen);
