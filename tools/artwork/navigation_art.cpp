// The picture files of the navigation bar and the home page. The drawings are
// the window's own (src/navigation/navigationart.cpp); "1" is the entry at
// rest, "2" the lit-up entry that pointing at it loads.
#include "artwork.h"

#include "navigation/navigationart.h"

namespace {

using kazgram::art::BarIcon;
using kazgram::art::HomePage;
using kazgram::art::barIcon;
using kazgram::art::homePage;

const artwork::Register glav1("glav1.bmp", [] { return barIcon(BarIcon::Home, false); });
const artwork::Register glav2("glav2.bmp", [] { return barIcon(BarIcon::Home, true); });
const artwork::Register k1("K1.bmp", [] { return barIcon(BarIcon::Rules, false); });
const artwork::Register k2("K2.bmp", [] { return barIcon(BarIcon::Rules, true); });
const artwork::Register k11("K1-1.bmp", [] { return barIcon(BarIcon::ExercisesFirst, false); });
const artwork::Register k12("K1-2.bmp", [] { return barIcon(BarIcon::ExercisesFirst, true); });
const artwork::Register k21("K2-1.bmp", [] { return barIcon(BarIcon::ExercisesSecond, false); });
const artwork::Register k22("K2-2.bmp", [] { return barIcon(BarIcon::ExercisesSecond, true); });
const artwork::Register info1("info1.bmp", [] { return barIcon(BarIcon::Info, false); });
const artwork::Register info2("info2.bmp", [] { return barIcon(BarIcon::Info, true); });
const artwork::Register close1("close1.bmp", [] { return barIcon(BarIcon::Close, false); });
const artwork::Register close2("close2.bmp", [] { return barIcon(BarIcon::Close, true); });
const artwork::Register fonGlav("fon_glav.bmp", [] { return homePage(HomePage::Plain); });
const artwork::Register fonGlavEr("fon_glav_er.bmp", [] { return homePage(HomePage::Rules); });
const artwork::Register fonGlavZhat("fon_glav_zhat.bmp", [] { return homePage(HomePage::Exercises); });
// The title card the home page shows at start, as a file for reference.
const artwork::Register fonTitul("fon_titul.bmp", [] { return homePage(HomePage::TitleCard); });

} // namespace
