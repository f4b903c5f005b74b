// Walks of random user actions on a document, each action checked for a sound document and, every few steps, the
// whole history undone and redone. The walk of the test command is short and always the same; a longer one is
// asked for with QUOREL_WALK_SEED and QUOREL_WALK_STEPS. A failing walk is shrunk to a short list of actions,
// printed as rows for the table of walks that once failed.
#include "walker/XEditWalker.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace
{
using Action = XEditWalker::Action;

// A history check plays back every step there is to undo, so one after each action would make the
// time grow with the square of the length. At 50, a walk of 5000 actions has 100 such checks, and
// a broken undo may show up to 49 actions late.
constexpr int historyCheckEvery = 50;
// Each replay builds a new document and plays the remaining actions on it, so shrinking a long
// walk is slow. After this many replays the shortest failing list found so far is given back: it
// still fails, but more could perhaps be left out.
constexpr int shrinkReplays = 300;

// Says where a walk stopped and why. Cutting the list after the failing step keeps the failure,
// because that step is then the last one and gets the history check in any case.
struct Failure
{
    // Counted from 0: a step of 4 means that five actions are needed to get there, hence the + 1
    // wherever a list is cut or the step is printed.
    size_t step;
    // Doubles as the identity of the failure: Shrink compares the whole text, so the same finding
    // on page 1 and on page 2 counts as two different failures.
    std::string what;
};

// Takes a decimal number from the environment. A variable that is unset and one that is set but
// empty both give the fallback.
unsigned long Setting(const char* name, unsigned long fallback)
{
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0' ? std::strtoul(value, nullptr, 10) : fallback;
}

// Runs `actions` on a new document; the first step after which it is not sound, or none.
std::optional<Failure> Walk(const std::vector<Action>& actions)
{
    // A walker for each call gives each replay a new document and puts the shared editing settings
    // back to the same start. Shrinking relies on this: what one replay did must not change the
    // outcome of the next.
    XEditWalker walker;
    for (size_t i = 0; i < actions.size(); ++i) {
        walker.Apply(actions[i]);
        std::string what = walker.CheckSound();
        // The history is looked at only when the document itself is sound, so the simpler finding
        // is the one reported. A walk of 120 actions gets this check after 50, 100 and 120; a walk
        // of two gets it once, after the second.
        if (what.empty() && ((i + 1) % historyCheckEvery == 0 || i + 1 == actions.size())) {
            what = walker.CheckHistory();
        }
        if (!what.empty()) {
            // Stops at the first finding, as later actions would only build on a document already
            // known to be broken.
            return Failure{i, what};
        }
    }
    return std::nullopt;
}

// A shorter list that fails the same way: pieces are left out, large ones first, while the walk keeps failing so.
std::vector<Action> Shrink(std::vector<Action> actions, const std::string& what)
{
    int replays = 0;
    // Halving gives 12 actions pieces of 6, 3 and 1; a list of one is returned as it is. Say only
    // actions 2 and 7 of 0 to 7 matter: pieces of 4 take nothing away, pieces of 2 leave 2, 3, 6,
    // 7, and pieces of 1 leave 2, 7.
    for (size_t piece = actions.size() / 2; piece >= 1 && replays < shrinkReplays; piece /= 2) {
        // The header has no increment: after a piece is left out, the next one has moved to the
        // same place, and stepping on would skip it.
        for (size_t from = 0; from < actions.size() && replays < shrinkReplays;) {
            std::vector<Action> shorter(actions.begin(), actions.begin() + long(from));
            // Joins what lies before the piece to what lies after it. The last piece can be short,
            // so its end is held to the list: with 10 actions, pieces of 4 and from at 8, 12
            // becomes 10 and actions 8 and 9 are dropped.
            shorter.insert(shorter.end(), actions.begin() + long(std::min(from + piece, actions.size())),
                           actions.end());
            ++replays;
            // A shorter list that fails in another way is turned down, or the result could show a
            // different failure from the one reported.
            if (std::optional<Failure> failure = Walk(shorter); failure && failure->what == what) {
                // With a piece gone the walk may fail sooner, and whatever follows that step did
                // not run.
                shorter.resize(failure->step + 1);
                actions = shorter;
            } else {
                // The failure needs something in this piece, so it stays; a later round with
                // smaller pieces may still take out parts of it.
                from += piece;
            }
        }
    }
    return actions;
}

// Writes each action as a C++ initialiser with a comma after it, so the output can be put between
// braces as one more entry of walksThatFailedOnce.
std::string Listing(const std::vector<Action>& actions)
{
    std::ostringstream out;
    for (const Action& action : actions) {
        out << "    " << XEditWalker::Describe(action) << ",\n";
    }
    return out.str();
}

// Reports with ADD_FAILURE, which notes the failure and lets the test go on, so a loop over
// several walks still plays the rest.
void ExpectSoundWalk(const std::vector<Action>& actions)
{
    if (std::optional<Failure> failure = Walk(actions)) {
        // Actions after the failing step were not played and cannot matter; without them every
        // replay is shorter.
        std::vector<Action> failing(actions.begin(), actions.begin() + long(failure->step + 1));
        failing = Shrink(failing, failure->what);
        // The step is that of the full walk, counted from 1, and not a place in the shrunk list
        // printed below it.
        ADD_FAILURE() << "after step " << failure->step + 1 << ": " << failure->what << "\nshrunk to "
                      << failing.size() << " actions:\n" << Listing(failing);
    }
}

// Walks that once broke the document, kept as they were shrunk.
const std::vector<std::vector<Action>> walksThatFailedOnce = {
    {
        {XEditWalker::create, 708280813u, 204172411u, 3830406203u, 43690358u},
        {XEditWalker::rotate, 1549443399u, 2748669826u, 2764143035u, 1265692697u},
    },
    {
        {XEditWalker::create, 3989435355u, 2356313741u, 1130349929u, 2426233675u},
        {XEditWalker::move, 1971992001u, 1949074127u, 2933751371u, 889531081u},
    },
    {
        {XEditWalker::create, 3756234575u, 2631927691u, 3624315597u, 653969677u},
        {XEditWalker::create, 3332994124u, 1118897037u, 2869105768u, 465163653u},
        {XEditWalker::rotate, 240273193u, 2993155974u, 1510413553u, 57449871u},
        {XEditWalker::cut, 3198085923u, 3601432045u, 2154515379u, 2291115023u},
        {XEditWalker::undo, 3150969607u, 3371563040u, 330988367u, 264787455u},
        {XEditWalker::remove, 1890789801u, 289970637u, 1952320076u, 1873945977u},
        {XEditWalker::create, 3989435355u, 2356313741u, 1130349929u, 2426233675u},
        {XEditWalker::resize, 2439389140u, 3967612966u, 2847751525u, 2190455244u},
    },
    {
        {XEditWalker::create, 981873550u, 2570737134u, 2690126833u, 646334444u},
        {XEditWalker::create, 1828106635u, 765834871u, 4142053141u, 3357201685u},
        {XEditWalker::copy, 3394071270u, 3222313229u, 3274204958u, 1950251474u},
        {XEditWalker::create, 4292033471u, 661708951u, 3044726132u, 3213430227u},
        {XEditWalker::create, 4135473808u, 382467687u, 107539994u, 3923433268u},
        {XEditWalker::paste, 1011193021u, 1835572234u, 4053020361u, 435888303u},
        {XEditWalker::connect, 4032840659u, 1156257546u, 1315648229u, 1548586634u},
        {XEditWalker::create, 1224008211u, 3759906023u, 3137624077u, 1303891079u},
        {XEditWalker::connect, 2615252154u, 3957059658u, 2880861730u, 2505101881u},
        {XEditWalker::group, 1959501678u, 1749536133u, 1985724894u, 2194646986u},
        {XEditWalker::cut, 915866583u, 781476094u, 1584808753u, 2595650324u},
        {XEditWalker::saveAndRead, 0u, 0u, 0u, 0u},
    },
    {
        {XEditWalker::create, 2289927481u, 848474627u, 2971589572u, 1243949848u},
        {XEditWalker::create, 1498506954u, 3278061020u, 1159331476u, 1531292064u},
        {XEditWalker::create, 3379930844u, 4078025319u, 275167074u, 1932357898u},
        {XEditWalker::saveAndRead, 54600486u, 92448347u, 1973731952u, 4071501053u},
        {XEditWalker::connect, 1846698054u, 2346541708u, 1487297831u, 3429976294u},
    },
    {
        {XEditWalker::create, 2289927481u, 848474627u, 2971589572u, 1243949848u},
        {XEditWalker::create, 1498506954u, 3278061020u, 1159331476u, 1531292064u},
        {XEditWalker::create, 3379930844u, 4078025319u, 275167074u, 1932357898u},
        {XEditWalker::cut, 2485213814u, 2263697328u, 38689046u, 3805092325u},
        {XEditWalker::addPage, 2649042862u, 3248435766u, 4075994063u, 1707727431u},
        {XEditWalker::paste, 3977918939u, 3471788470u, 3945930060u, 1582166540u},
        {XEditWalker::create, 3552433890u, 1435314593u, 64506027u, 2027582874u},
        {XEditWalker::create, 452651973u, 1426202185u, 2160694580u, 562627161u},
        {XEditWalker::create, 3476736043u, 2295133185u, 1480632658u, 1208933503u},
        {XEditWalker::connect, 1846698054u, 2346541708u, 1487297831u, 3429976294u},
        {XEditWalker::remove, 1065296025u, 2891145549u, 3657902864u, 238195972u},
        {XEditWalker::saveAndRead, 1065296025u, 2891145549u, 3657902864u, 238195972u},
    },
    {
        {XEditWalker::create, 2869464792u, 3890907919u, 2160397651u, 1341695579u},
        {XEditWalker::resize, 3202064827u, 1088981531u, 1568805670u, 1091895320u},
        {XEditWalker::create, 733088764u, 2176568474u, 1481677660u, 1689658271u},
        {XEditWalker::copy, 134441091u, 141106570u, 4058205481u, 3374976112u},
        {XEditWalker::style, 122443390u, 2550095471u, 2188434010u, 2325624449u},
        {XEditWalker::paste, 1011193021u, 1835572234u, 4053020361u, 435888303u},
        {XEditWalker::connect, 374760029u, 1839128133u, 3591390357u, 2395061388u},
        {XEditWalker::connect, 1898388716u, 2030954352u, 3924388077u, 2683978317u},
        {XEditWalker::connect, 4032840659u, 1156257546u, 1315648229u, 1548586634u},
        {XEditWalker::create, 1224008211u, 3759906023u, 3137624077u, 1303891079u},
        {XEditWalker::group, 1959501678u, 1749536133u, 1985724894u, 2194646986u},
        {XEditWalker::resize, 3110603494u, 2009169234u, 563232715u, 3682088082u},
        {XEditWalker::connect, 4165534149u, 1827505183u, 90690584u, 129514387u},
        {XEditWalker::saveAndRead, 79622248u, 825768788u, 2490449078u, 112309631u},
        {XEditWalker::cut, 3062582871u, 528699084u, 508434832u, 1186077559u},
        {XEditWalker::rotate, 1080458940u, 2481519518u, 3867857022u, 2405781850u},
    },
    {
        {XEditWalker::create, 4272496778u, 729871846u, 2494379427u, 4058339460u},
        {XEditWalker::create, 3095156673u, 1954381444u, 1217823625u, 4201421951u},
        {XEditWalker::create, 2125670419u, 2004190424u, 3920148973u, 2708412377u},
        {XEditWalker::saveAndRead, 308620614u, 2132669789u, 1593373618u, 396406463u},
        {XEditWalker::create, 3527959511u, 1949952843u, 2482006860u, 4204370005u},
        {XEditWalker::resize, 2899056450u, 3053132668u, 4132800060u, 3854435877u},
    },
    {
        {XEditWalker::create, 4172060782u, 2533907596u, 134494021u, 2744874925u},
        {XEditWalker::create, 2593137653u, 4135902877u, 1604491975u, 3634506827u},
        {XEditWalker::create, 3425327273u, 1528158410u, 856797454u, 3295373289u},
        {XEditWalker::create, 29657575u, 3263754211u, 2529891537u, 2913481070u},
        {XEditWalker::create, 1644418223u, 3518265638u, 2674821805u, 726837034u},
        {XEditWalker::group, 905535109u, 3897633361u, 2065849627u, 1261106545u},
        {XEditWalker::remove, 1490635974u, 729444779u, 3753820603u, 300208136u},
        {XEditWalker::resize, 297051529u, 3817571878u, 3449940633u, 1614765665u},
        {XEditWalker::move, 2561483983u, 1654495120u, 2448686105u, 1295836047u},
    },
    {
        {XEditWalker::create, 786634977u, 3384109528u, 469485080u, 4260244838u},
        {XEditWalker::create, 170206673u, 1242530951u, 1208765354u, 442613760u},
        {XEditWalker::create, 1748905602u, 767158185u, 1877212082u, 3804617787u},
        {XEditWalker::create, 344600228u, 880600978u, 3451386959u, 1963098375u},
        {XEditWalker::undo, 3378043337u, 1984319729u, 3192429840u, 2852070064u},
        {XEditWalker::undo, 109818452u, 4107132491u, 671831248u, 2308784243u},
        {XEditWalker::create, 863450204u, 713424419u, 3885551026u, 189927568u},
        {XEditWalker::create, 4036172762u, 1896885958u, 4046053454u, 584457879u},
        {XEditWalker::undo, 3469026201u, 81047731u, 3938608514u, 1459672220u},
        {XEditWalker::group, 732400903u, 2861985587u, 3419238891u, 3909955214u},
        {XEditWalker::ungroup, 139264157u, 1327238609u, 793771691u, 2110942705u},
        {XEditWalker::resize, 3684911920u, 1941209801u, 1585014717u, 3724019952u},
        {XEditWalker::group, 737348894u, 786439390u, 3958690315u, 1336587655u},
    },
    {
        {XEditWalker::create, 2779775809u, 2945261029u, 1265980997u, 3985264042u},
        {XEditWalker::create, 2825825529u, 3805520342u, 2343804484u, 466632105u},
        {XEditWalker::connect, 683330093u, 1560691819u, 740933268u, 3845679402u},
        {XEditWalker::order, 1991762620u, 530413069u, 3434713447u, 1902831999u},
        {XEditWalker::saveAndRead, 2876031859u, 861245172u, 2399683295u, 1037772960u},
        {XEditWalker::group, 1337147998u, 2859489848u, 893063141u, 373897784u},
        {XEditWalker::rotate, 2285408615u, 91054124u, 2081674397u, 4273641052u},
    },
    {
        {XEditWalker::create, 1106690634u, 136151337u, 2951448035u, 1526964748u},
        {XEditWalker::create, 1245001824u, 535171876u, 3957028010u, 2596469803u},
        {XEditWalker::create, 2533595453u, 407610332u, 1585990567u, 1727936083u},
        {XEditWalker::create, 3241468839u, 1591980054u, 1841098583u, 3960819548u},
        {XEditWalker::create, 2868763470u, 454463511u, 2469916921u, 1611352401u},
        {XEditWalker::remove, 2254440654u, 1858449950u, 3407497241u, 3725439601u},
        {XEditWalker::cut, 1872913637u, 3293151297u, 983198841u, 3954081602u},
        {XEditWalker::create, 1444305198u, 1926101374u, 1843200425u, 3608862171u},
        {XEditWalker::create, 3209008969u, 2340997263u, 3810633106u, 4259426408u},
        {XEditWalker::remove, 1179675810u, 1218844014u, 3180467419u, 3288936935u},
        {XEditWalker::create, 347546397u, 698023158u, 283463037u, 2338351644u},
        {XEditWalker::group, 603745055u, 3783004936u, 853462697u, 784904907u},
        {XEditWalker::cut, 1408092001u, 4158412091u, 1494528103u, 1898202636u},
        {XEditWalker::undo, 1754715248u, 1194853175u, 3814365886u, 2924140949u},
        {XEditWalker::ungroup, 1284384979u, 3943669437u, 3161596193u, 3086259705u},
        {XEditWalker::create, 893769213u, 2103559108u, 1992406870u, 799276839u},
        {XEditWalker::connect, 1050066880u, 2594275849u, 3090258826u, 2087573033u},
        {XEditWalker::paste, 4189470734u, 1682808177u, 414945433u, 1575348889u},
        {XEditWalker::paste, 3563600509u, 1827917856u, 3033549003u, 1136419680u},
        {XEditWalker::create, 2730404501u, 593321100u, 1030765112u, 2069606062u},
        {XEditWalker::connect, 3337356155u, 769823798u, 903576964u, 136624250u},
        {XEditWalker::create, 4219453654u, 3450830640u, 2981074974u, 1717198428u},
        {XEditWalker::cut, 1346173496u, 3383309285u, 319022881u, 3693367430u},
        {XEditWalker::connect, 767053800u, 858271814u, 1618037209u, 887896815u},
        {XEditWalker::connect, 1015195971u, 498088919u, 3826025196u, 3077181173u},
        {XEditWalker::create, 2991144449u, 2283281380u, 792180306u, 711606577u},
        {XEditWalker::group, 3395815443u, 378460194u, 2122569547u, 2253158648u},
        {XEditWalker::order, 3399161567u, 328199181u, 3506947424u, 2712324322u},
        {XEditWalker::group, 2327662776u, 813785657u, 1512348683u, 1911673194u},
        {XEditWalker::resize, 896594189u, 3480560081u, 923651184u, 4283109852u},
        {XEditWalker::paste, 2371876321u, 1153380956u, 1474241574u, 894219850u},
        {XEditWalker::create, 846279142u, 1441219121u, 1958606057u, 2491587912u},
        {XEditWalker::create, 537780757u, 1701660026u, 2259673705u, 2359995966u},
        {XEditWalker::group, 494499933u, 1975663257u, 4251086045u, 2598499272u},
        {XEditWalker::connect, 2669707569u, 512377837u, 2030299918u, 3021602512u},
    },
};
}  // namespace

// Draws the whole list first and plays it afterwards. The draws do not depend on the document, so
// a list can be cut and replayed without changing the actions that remain.
TEST(EditWalk, RandomUserActionsKeepTheDocumentSound)
{
    // The numbers of std::mt19937 are set by the C++ standard, so a seed names the same list on
    // every platform.
    const unsigned seed = unsigned(Setting("QUOREL_WALK_SEED", 1));
    // A longer walk with the same seed begins with the very actions of a shorter one, since the
    // actions are drawn one after the other.
    const size_t steps = Setting("QUOREL_WALK_STEPS", 5000);
    std::mt19937 random(seed);
    std::vector<Action> actions;
    actions.reserve(steps);
    for (size_t i = 0; i < steps; ++i) {
        actions.push_back(XEditWalker::RandomAction(random));
    }
    // Puts the seed into the message of a failure; together with the number of steps it is what is
    // needed to play the walk again.
    SCOPED_TRACE("seed " + std::to_string(seed));
    ExpectSoundWalk(actions);
}

// Each row keeps raw numbers, which the walker reduces by what the document holds at that moment.
// Changing how the walker uses a number, or the order of its type tables, turns these rows into
// other walks that may no longer reach what they were kept for.
TEST(EditWalk, WalksThatFailedOnceStaySound)
{
    for (size_t i = 0; i < walksThatFailedOnce.size(); ++i) {
        SCOPED_TRACE("walk " + std::to_string(i + 1));
        // Every entry starts on a document of its own and gets a history check after its last
        // action, however short it is.
        ExpectSoundWalk(walksThatFailedOnce[i]);
    }
}
