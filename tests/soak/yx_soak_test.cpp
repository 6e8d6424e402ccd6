// Seeded edit sequences over every kind of edit a host makes: each edit registers at most one step with
// the name of its command, and after each, undo of everything gives back the first diagram exactly and
// redo of it the edited one.
#include "yx_soak_edits.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <ostream>

namespace
{
// Seeds that show a fault not mended yet, with the failure they show; each still has to fail that way, so
// that a mend takes its seed off this list.
const std::map<uint32_t, const char*> kOpenFaults = {};
} // namespace

// This is the soak program's seed loop in small, with a fixed range of seeds and the results told
// to GoogleTest. A seed listed in kOpenFaults has to fail in its listed way; a seed not listed has
// to come back without a failure. The checks are non-fatal, so one bad seed does not hide the
// seeds after it, and a single run can report several.
TEST(SoakEditSequences, FiftySeedsUndoAndRedoExactlyAfterEveryEdit)
{
    // The range is fixed, so each run of the test covers the same seeds, 1 to 50. The soak program
    // also starts at seed 1 by default, so its first fifty sequences are these. The test's name
    // states the number: change both together.
    for (uint32_t seed = 1; seed <= 50; ++seed)
    {
        // The sequence depends on the seed and the length handed over here. The soak program
        // builds its own with the same call and the same kYXSoakLength, so a seed that fails here
        // can be looked at edit by edit there: for seed 7, "yx_soak --trace 7" runs the same edits
        // and prints the steps of each.
        const std::vector<YXSoakEdit> edits = yxSoakSequence(seed, kYXSoakLength);
        // An empty result means the sequence was exact. The call is yxSoakRun, as in the program's
        // trace mode, and not the yxSoakRunIsolated that the program uses for its many seeds. The
        // result is kept, since both the open-fault check and the plain check below need it.
        const std::optional<YXSoakFailure> failure = yxSoakRun(edits);
        // The lookup goes by seed number alone, so an entry holds only as long as that seed still
        // yields the sequence that showed the fault. While the map is empty, find gives end() for
        // each seed and all fifty go on to the plain check below.
        if (auto open = kOpenFaults.find(seed); open != kOpenFaults.end())
        {
            // rfind with position 0 can match only at the very start, so this is a prefix test: an
            // entry "Move: broke" accepts "Move: broke at x" but not "Draw: Move: broke". An entry
            // can therefore leave out the part of the text that varies. The test of failure comes
            // first because reading what from an empty optional is undefined. The check fails both
            // when the seed passes and when it fails with a different text, and the message is the
            // same for the two.
            EXPECT_TRUE(failure && failure->what.rfind(open->second, 0) == 0)
                << "seed " << seed << " no longer fails with \"" << open->second << "\": take it off the open faults";
            // The seed has been judged by its entry. Without this, its expected failure would go
            // on to the check below, be shrunk and fail the test after all.
            continue;
        }
        // Shrinking runs sequences again and again to find a short one, so it is done only for a
        // seed that failed. Here yxSoakShrink gets the edits alone, while the soak program also
        // hands it yxSoakRunIsolated as the runner for its candidates. The described sequence ends
        // the message and can be pinned as a row of the table in the next test.
        if (failure)
            ADD_FAILURE() << "seed " << seed << ", edit " << failure->edit << ": " << failure->what << "\n"
                          << yxSoakDescribe(yxSoakShrink(edits));
    }
}

// Sequences a seed once broke, cut to the edits the fault needs.
TEST(SoakEditSequences, PinnedSequencesUndoAndRedoExactly)
{
    // Each row pairs the behaviour it guards, used in the failure message, with its edits in the
    // order they run. A row stores the edits and no seed, so a change to yxSoakSequence leaves it
    // as it is. The first number is the edit's kind, and the comment after it only names that kind
    // for the reader: {4, ...} stays whatever kind 4 is, even if the comment says otherwise.
    // Giving the kinds new numbers would therefore change what the rows test without any compile
    // error.
    const std::vector<std::pair<const char*, std::vector<YXSoakEdit>>> pinned = {
        {"grouping one object, then its group alone, changes nothing the second time",
         {
             {4, 120798656u, 3509996793u, 2989656808u}, // Move
             {9, 2690527416u, 2597834952u, 1188794937u}, // Group
             {9, 2215302366u, 3650529532u, 1693326572u}, // Group
         }},
        {"a locked object keeps its name",
         {
             {21, 718303334u, 3031888911u, 200602424u}, // Lock
             {20, 1601107874u, 1113059659u, 3266366770u}, // Rename
         }},
        {"a line drawn from inside a layer, its end let go, redoes unconnected",
         {
             {2, 912342869u, 1942800872u, 568987025u}, // Draw
         }},
        {"a handle of a pasted box over a layer resizes the box only",
         {
             {4, 3027877109u, 158244986u, 1351527138u}, // Move
             {17, 1699737909u, 1710310931u, 3109445261u}, // CopyPaste
             {5, 542127725u, 333681636u, 1386808555u}, // Resize
         }},
        {"a paper write keeps every object on the pages, so a layer resized after it still covers its members",
         {
             {4, 2357950728u, 314908488u, 1065468866u}, // Move
             {11, 3881608321u, 1940691179u, 741521581u}, // AddToLayer
             {16, 970228810u, 3374219884u, 1546804620u}, // Cut
             {26, 3577625700u, 3917607163u, 103779619u}, // Undo
             {7, 3788064678u, 398205989u, 3340200361u}, // WriteProperty
             {5, 1099816359u, 3198080088u, 3766771355u}, // Resize
         }},
        {"a curved connector drawn onto a resized layer lets go of it on undo",
         {
             {2, 1358173078u, 610362493u, 57217601u}, // Draw
             {5, 3773382528u, 1606108092u, 4084359406u}, // Resize
             {2, 2876041571u, 1044173876u, 2498603194u}, // Draw
         }},
        {"a model box resized, then written, lays out its rows again on undo",
         {
             {2, 1132165610u, 379416616u, 645868022u}, // Draw
             {5, 2007481805u, 708737880u, 3761293967u}, // Resize
             {2, 2830539376u, 1649758988u, 2557393628u}, // Draw
             {7, 4241819126u, 1530083513u, 1959813105u}, // WriteProperty
         }},
        {"a model box resized, then a diagram write, lays out its rows again on undo",
         {
             {2, 1811394795u, 864045547u, 2408903830u}, // Draw
             {2, 4095132320u, 516371376u, 239394028u}, // Draw
             {5, 2251514417u, 1520341967u, 191764516u}, // Resize
             {8, 2387634081u, 443339439u, 712081807u}, // WriteDiagramProperty
         }},
        {"a function box resized out of its compact size lays out its rows at once",
         {
             {5, 2050152343u, 1477624261u, 2971620706u}, // Resize
             {2, 1632406180u, 525715039u, 4174384579u}, // Draw
             {7, 2272078359u, 217792341u, 497781439u}, // WriteProperty
         }},
        {"a paper type written again after a paper side keeps the paper",
         {
             {7, 2811017342u, 1336821233u, 1370141679u}, // WriteProperty
             {8, 3064320526u, 1977098704u, 576257098u}, // WriteDiagramProperty
         }},
        {"an arrow drawn between two boxes keeps both ends connected on redo",
         {
             {2, 2880845378u, 902405858u, 3547010574u}, // Draw
             {2, 3737234160u, 2470007064u, 273507983u}, // Draw
         }},
        {"a function box dragged by its more-parameters row moves without showing all parameters",
         {
             {2, 4051031330u, 3054179274u, 2695290832u}, // Draw
             {5, 1971578197u, 1792772543u, 3467654241u}, // Resize
             {12, 402589937u, 652827857u, 3429864290u}, // Reorder
             {19, 759951758u, 1882694265u, 3128570241u}, // PasteText
             {4, 2727930709u, 1838965346u, 2703737194u}, // Move
         }},
        {"a layer's lock written again leaves its locked member locked",
         {
             {5, 738288317u, 3192635030u, 2871029098u}, // Resize
             {7, 3623775010u, 1094727203u, 2006226973u}, // WriteProperty
             {0, 1953134841u, 2771050910u, 1037662971u}, // Select
             {11, 801056060u, 3295918420u, 2574718439u}, // AddToLayer
             {21, 2027928944u, 3598668714u, 263352555u}, // Lock
         }},
        {"a line ending beside a box in a layer ends on the box's nearest edge, and there again on redo",
         {
             {2, 3153911445u, 3968234151u, 507656822u}, // Draw
         }},
        {"a curved connector drawn from a box in a layer after a move starts on the box's nearest edge on redo",
         {
             {4, 2287954210u, 318152787u, 626582974u}, // Move
             {2, 4211741053u, 3157276727u, 148856791u}, // Draw
         }},
        {"an elbow connector drawn from a note drawn into a layer starts on the note's nearest edge on redo",
         {
             {2, 1775761755u, 3488539777u, 3809164716u}, // Draw
             {2, 1519906010u, 2562259415u, 2477772330u}, // Draw
         }},
        {"an arrow drawn onto a function box drawn into a layer keeps both ends on its nearest edges on redo",
         {
             {2, 166899023u, 1294775554u, 1888487959u}, // Draw
             {2, 2733337240u, 3762609114u, 3092965448u}, // Draw
         }},
        {"a removed box gives its line ends back as saved, so undoing its earlier resize puts them back",
         {
             {2, 4094686657u, 3360728016u, 2171659588u}, // Draw
             {25, 3599683629u, 2289870012u, 133007683u}, // Image
             {2, 2100210466u, 809455002u, 1273037741u}, // Draw
             {19, 4098817636u, 2294258087u, 2791859516u}, // PasteText
             {2, 980881511u, 2999382783u, 1625700008u}, // Draw
             {5, 2831649384u, 1710919544u, 1469038122u}, // Resize
             {15, 1173786096u, 2790559976u, 3960993236u}, // Remove
         }},
        {"a layer unlocked from the host's list is one step, its members unlocked with it",
         {
             {2, 1933366579u, 196353734u, 3024311634u}, // Draw
             {4, 244065532u, 394163465u, 4068009241u}, // Move
             {17, 4190109958u, 1353647655u, 3159567703u}, // CopyPaste
             {21, 1395278557u, 2164105739u, 1152009591u}, // Lock
             {17, 3632737689u, 1322443704u, 2006894293u}, // CopyPaste
             {21, 793170055u, 3445701812u, 1083475764u}, // Lock
         }},
        {"a shape a cut left behind, locked and then unlocked from the host's list, is two steps",
         {
             {2, 1886544056u, 3962671893u, 3464465888u}, // Draw
             {1, 4073735361u, 1753004192u, 3853419687u}, // SelectAll
             {16, 4194139200u, 3790756341u, 2070949136u}, // Cut
             {21, 2241772181u, 1252649165u, 2868223747u}, // Lock
             {21, 3277891514u, 2865853556u, 2706642855u}, // Lock
         }},
        {"a box unlocked from the host's list after a drawing is one step",
         {
             {21, 2332958175u, 3710644341u, 1375875411u}, // Lock
             {2, 3095479659u, 219757198u, 1806058698u}, // Draw
             {21, 3564607126u, 883054046u, 3419310758u}, // Lock
         }},
        {"a layer given to add to another layer stays where it is",
         {
             {4, 696514723u, 1564038930u, 2598965359u}, // Move
             {11, 3035852835u, 2168819758u, 570918008u}, // AddToLayer
             {2, 4197587812u, 113822128u, 921073426u}, // Draw
             {5, 3665829821u, 269754711u, 980663725u}, // Resize
             {11, 755143903u, 2316233611u, 1385255040u}, // AddToLayer
         }},
        {"a notation write and its undo give every table row its name, shown or left out",
         {
             {7, 1707665880u, 153173524u, 3956454757u}, // WriteProperty
         }},
        {"a colour written to a layer and a table after a font colour undoes to that font colour",
         {
             {0, 10u, 0u, 0u}, // Select
             {12, 1u, 0u, 0u}, // Reorder
             {0, 6u, 2u, 0u}, // Select
             {7, 8u, 3509004556u, 0u}, // WriteProperty
             {7, 9u, 921610525u, 0u}, // WriteProperty
             {26, 0u, 0u, 0u}, // Undo
         }},
        {"a connector set as connector again keeps its ends through undo",
         {
             {2, 3411247408u, 3790518947u, 423115127u}, // Draw
             {23, 839584235u, 2730510543u, 3431131935u}, // Vertices
             {26, 407026584u, 1455777085u, 3290650718u}, // Undo
         }},
        {"a connector end slid along a layer by its handle undoes without moving the layer",
         {
             {2, 254657350u, 1665796511u, 794965120u}, // Draw
             {5, 536464242u, 573593153u, 187636093u}, // Resize
         }},
        {"a move pressed within reach of the selected box's handle resizes the box",
         {
             {1, 846424945u, 1222605835u, 269435308u}, // SelectAll
             {11, 3070091116u, 1325921776u, 3386568696u}, // AddToLayer
             {5, 4288701017u, 533435987u, 1506347842u}, // Resize
             {4, 2012181424u, 3050909247u, 14107935u}, // Move
         }},
        {"an undone paste of a layer takes its selected member out of the selection",
         {
             {4, 707177056u, 1289685819u, 662271033u}, // Move
             {17, 1245713245u, 2317327061u, 1287529305u}, // CopyPaste
             {0, 2605536223u, 2027858113u, 1195363148u}, // Select
             {26, 3414285076u, 2596027938u, 3486328397u}, // Undo
         }},
        {"a redone removal of a layer takes its member selected since out of the selection",
         {
             {19, 3229733055u, 2097353023u, 3657818488u}, // PasteText
             {0, 106887667u, 1261191283u, 498997152u}, // Select
             {11, 2914734171u, 1568675998u, 2749485450u}, // AddToLayer
             {17, 2913648870u, 812780229u, 2724918840u}, // CopyPaste
             {0, 267217770u, 2087954867u, 2360932608u}, // Select
             {15, 2842573795u, 1821831934u, 3323518152u}, // Remove
             {26, 3241594737u, 53436195u, 2424120349u}, // Undo
             {0, 3891163120u, 3877397118u, 1663937573u}, // Select
             {27, 3068127252u, 846146588u, 1251317280u}, // Redo
         }},
        {"objects added to a selected layer leave the layer out of the selection, so a key moves them once",
         {
             {2, 3145646592u, 3903317447u, 3809151443u}, // Draw
             {0, 959415545u, 2990944627u, 3579694370u}, // Select
             {11, 4172373966u, 3430319627u, 1678386250u}, // AddToLayer
             {6, 2436847220u, 224624499u, 3401983438u}, // ArrowKeys
             {26, 1918732923u, 255207444u, 2234887454u}, // Undo
         }},
        {"a table added to a selected layer and moved by keys undoes to where it was",
         {
             {0, 3612616005u, 424987500u, 3125856723u}, // Select
             {15, 800737632u, 1399322307u, 1499696854u}, // Remove
             {2, 2872786155u, 3577083129u, 996882278u}, // Draw
             {0, 2149592895u, 3752195419u, 1855707462u}, // Select
             {11, 2587783230u, 3382565192u, 2232175343u}, // AddToLayer
             {6, 3323474247u, 4242211539u, 3895584223u}, // ArrowKeys
             {12, 3591116647u, 1911378059u, 3731785067u}, // Reorder
             {26, 1707601372u, 215470663u, 781633393u}, // Undo
         }},
        {"an arrow drawn from an ellipse's outline redoes with its start where it was drawn",
         {
             {2, 3090088887u, 1891058794u, 3339323116u}, // Draw
             {2, 519984670u, 2939421582u, 3530198568u}, // Draw
         }},
        {"a curve drawn from a pasted layer's edge redoes with its ends attached as drawn",
         {
             {0, 3959141391u, 846184801u, 2052000090u}, // Select
             {15, 863041243u, 1203347779u, 3271355295u}, // Remove
             {5, 1093360957u, 51145667u, 1510221342u}, // Resize
             {17, 483369280u, 413574031u, 3094408104u}, // CopyPaste
             {2, 1770807985u, 3449154002u, 1790867811u}, // Draw
         }},
        {"a line drawn with both ends on one moved function box redoes with both ends attached",
         {
             {2, 3938466317u, 1517010927u, 557090397u}, // Draw
             {4, 622836712u, 1438046074u, 1023064132u}, // Move
             {2, 3587100964u, 829569862u, 407511977u}, // Draw
             {4, 2010804713u, 1362576886u, 1691205176u}, // Move
             {2, 2761826817u, 2561856668u, 533842404u}, // Draw
         }},
        {"a curved connector rerouted by key moves of its box while its rectangle bounds old vertices redoes the "
         "same route",
         {
             {2, 1517984481u, 1948942652u, 3354045232u}, // Draw
             {23, 728272506u, 1043536158u, 688470559u}, // Vertices
             {1, 2142419947u, 1129418747u, 2881082114u}, // SelectAll
             {6, 11169215u, 2980656800u, 4156975692u}, // ArrowKeys
         }},
        {"a line with both ends on a moved note, resized so that its ends pull the note along, redoes with the "
         "note pulled",
         {
             {19, 2086317655u, 1848021692u, 2034749367u}, // PasteText
             {2, 179546497u, 3879073333u, 1068903881u}, // Draw
             {0, 868744297u, 1357944890u, 2492295324u}, // Select
             {13, 1991224751u, 104429568u, 488904305u}, // Align
             {5, 1590619095u, 1550636640u, 189939115u}, // Resize
         }},
        {"a group resized so that the scaling leaves some members in place redoes with them in place",
         {
             {0, 3308245262u, 116302111u, 1514751474u}, // Select
             {12, 180755096u, 3242407315u, 1750257001u}, // Reorder
             {7, 1651947111u, 1235322163u, 4188420372u}, // WriteProperty
             {9, 3069889817u, 687217468u, 51529829u}, // Group
             {5, 1005612307u, 365445289u, 832460526u}, // Resize
         }},
        {"writing the paper width the diagram has, with a label pasted beyond its pages, changes nothing",
         {
             {1, 2990174569u, 3074640591u, 259226572u}, // SelectAll
             {15, 312214269u, 1008889355u, 69057158u}, // Remove
             {8, 1969953272u, 2955706980u, 3458033600u}, // WriteDiagramProperty
             {19, 4253078709u, 4115056309u, 2714259834u}, // PasteText
             {25, 470782726u, 3854903558u, 2206835911u}, // Image
             {8, 2842362452u, 692640782u, 4017458490u}, // WriteDiagramProperty
         }},
        {"a drop on a layer answered with an add the layer refuses puts the dragged objects back",
         {
             {2, 3974925524u, 3641642230u, 248309240u}, // Draw
             {25, 3256430858u, 821387003u, 3624178110u}, // Image
             {19, 1250015445u, 705141820u, 2987878639u}, // PasteText
             {1, 1626252385u, 947059155u, 152283572u}, // SelectAll
             {11, 1104881564u, 1871026434u, 3207071342u}, // AddToLayer
             {7, 1934838669u, 371281836u, 3733603467u}, // WriteProperty
             {5, 642378927u, 1869612920u, 2347995324u}, // Resize
             {17, 761475732u, 885548842u, 447778794u}, // CopyPaste
             {4, 3005944268u, 634634066u, 1946542230u}, // Move
         }},
        {"a connector's end dragged onto a layer, its handles made anew on the way, ends the resize as one step",
         {
             {2, 3251585810u, 2205102445u, 3404904141u}, // Draw
             {2, 2008235359u, 3955595325u, 649921962u}, // Draw
             {5, 4288301031u, 3077939697u, 1241702723u}, // Resize
         }},
        {"the release of a note's handle over a table's \"more\" line ends the resize and expands nothing",
         {
             {1, 1205145757u, 3585263701u, 2494896810u}, // SelectAll
             {11, 1936322236u, 3701853351u, 1937563625u}, // AddToLayer
             {5, 727961168u, 1860445309u, 1565946546u}, // Resize
             {5, 764863450u, 1375201367u, 60399526u}, // Resize
         }},
        {"a press on a locked layer's handle lets the press through, so the label beneath it moves",
         {
             {0, 1423601260u, 2210799991u, 3171923977u}, // Select
             {17, 3037900316u, 2088585087u, 2187864458u}, // CopyPaste
             {0, 3072324478u, 1230561405u, 3171092985u}, // Select
             {7, 116281848u, 258186578u, 944331606u}, // WriteProperty
             {7, 3487491763u, 3676420849u, 3754349320u}, // WriteProperty
             {2, 1967313815u, 3259622043u, 2597614972u}, // Draw
             {19, 2667034965u, 1623879114u, 2641107430u}, // PasteText
             {1, 4218664265u, 1025461463u, 1919362853u}, // SelectAll
             {4, 3238203842u, 3869280089u, 2197428651u}, // Move
         }},
        {"the connectors a resized box carries take back their own state, so undo puts every box where it was",
         {
             {2, 3460953811u, 847621395u, 1359707005u}, // Draw
             {2, 649575822u, 2974885146u, 3204513064u}, // Draw
             {2, 2241257300u, 771380514u, 1954329110u}, // Draw
             {4, 3968045089u, 1587684976u, 1928652758u}, // Move
             {8, 1314521624u, 1349476033u, 953694717u}, // WriteDiagramProperty
             {24, 237900806u, 3314832562u, 1782190701u}, // ModelBox
             {2, 603714757u, 1402917918u, 3751070601u}, // Draw
             {19, 505859879u, 3869614246u, 4247871155u}, // PasteText
             {5, 906303145u, 1116050844u, 2083021671u}, // Resize
             {5, 3455178811u, 2893521487u, 3310471938u}, // Resize
         }},
        {"a curve carried by a moved box redoes with the route the move left",
         {
             {2, 4122289169u, 1944422229u, 4119261883u}, // Draw
             {4, 3031981010u, 2165768689u, 1240823310u}, // Move
             {11, 8749822u, 1534512581u, 2511463345u}, // AddToLayer
             {2, 2795946248u, 1166503163u, 608772498u}, // Draw
             {4, 288881974u, 3537696815u, 2914849899u}, // Move
         }},
        {"a connector carried by a resize redoes with the route the resize left",
         {
             {2, 922355202u, 9737551u, 2689621226u}, // Draw
             {4, 12247115u, 465939944u, 2386920250u}, // Move
             {0, 1357128173u, 1422857292u, 2399441779u}, // Select
             {16, 2420828689u, 3427804374u, 914086214u}, // Cut
             {2, 2759812107u, 3016158610u, 1966887293u}, // Draw
             {0, 4270678287u, 2066417142u, 1179365818u}, // Select
             {11, 1072401689u, 434291828u, 2289275575u}, // AddToLayer
             {5, 2433618764u, 427708466u, 1694701333u}, // Resize
         }},
        {"a curved connector carried by a resize undoes and redoes to its own vertices",
         {
             {2, 261936557u, 2267846523u, 2508970964u}, // Draw
             {2, 1769078805u, 1687190304u, 3469564055u}, // Draw
             {5, 307415450u, 3417172319u, 1273770410u}, // Resize
             {2, 1835893858u, 226991299u, 2639726101u}, // Draw
             {2, 2336731457u, 166642820u, 3031021920u}, // Draw
             {5, 2460950907u, 3979512976u, 445793950u}, // Resize
             {26, 1065514214u, 2087948789u, 165356161u}, // Undo
         }},
        {"an elbow connector without its vertices, carried by a resize, takes back its own state on undo",
         {
             {7, 3587793407u, 2942716110u, 1360025169u}, // WriteProperty
             {2, 4052957024u, 3648433735u, 3435838980u}, // Draw
             {5, 3665137363u, 902530975u, 1497115561u}, // Resize
             {23, 2993850505u, 1113442698u, 1266492166u}, // Vertices
             {20, 4220763697u, 1823072603u, 1854144891u}, // Rename
             {5, 400337743u, 1647776120u, 2245290042u}, // Resize
             {26, 2065007254u, 3505125505u, 3290490370u}, // Undo
         }},
        {"a connector moved by mouse pulls the note holding both its ends, and pulls it there again on redo",
         {
             {4, 3876451256u, 141127995u, 1269254492u}, // Move
             {2, 2461586724u, 3037228957u, 3787629247u}, // Draw
             {4, 316765154u, 3663906626u, 2319667688u}, // Move
         }},
        {"a connector without its vertices, on a function box whose parameters are then all shown, takes back its "
         "own state on undo",
         {
             {2, 1068193086u, 2912156279u, 2703404515u}, // Draw
             {23, 492418256u, 45505762u, 2886954339u}, // Vertices
             {24, 2436279536u, 1162615810u, 1229582689u}, // ModelBox
             {26, 3851011551u, 724186045u, 546608442u}, // Undo
         }},
        {"arrow-key moves of a note holding both ends of a connector without its vertices redo to where they left it",
         {
             {0, 1180320992u, 3522550573u, 48795282u}, // Select
             {16, 1991372042u, 2564227783u, 2925327337u}, // Cut
             {2, 3042238978u, 784322289u, 4114099692u}, // Draw
             {2, 3410815078u, 3253599918u, 2579079418u}, // Draw
             {2, 121064903u, 920877237u, 1639570431u}, // Draw
             {23, 3026720726u, 956201966u, 1858212176u}, // Vertices
             {0, 1412584887u, 3114568332u, 1718091231u}, // Select
             {6, 1920635701u, 3017640355u, 574590788u}, // ArrowKeys
         }},
        {"a connector clicked on a box keeps no connection at the end its default shape moved off, so placing a "
         "model table undoes exactly",
         {
             {28, 4101270203u, 1174093967u, 4169880827u}, // ConnectorHandle
             {29, 2351292477u, 211094638u, 3088739882u}, // PlaceModel
         }},
        {"a paste leaves a relation the placed tables routed left of the content where it lies",
         {
             {4, 1481019864u, 226259427u, 2942301909u}, // Move
             {29, 4206028270u, 3599402252u, 541581346u}, // PlaceModel
             {0, 3887224293u, 3661116067u, 3664795334u}, // Select
             {17, 218087510u, 3312545859u, 948579336u}, // CopyPaste
         }},
        {"a box's position written merged redoes with the route its connector took along the writes",
         {
             {28, 520445248u, 192623622u, 2150060967u}, // ConnectorHandle
             {5, 1974191796u, 3346600159u, 1790953720u}, // Resize
             {5, 3159825619u, 468420073u, 2681640057u}, // Resize
             {29, 4123386799u, 678751132u, 3009353258u}, // PlaceModel
             {2, 1343025627u, 4127357802u, 3671145522u}, // Draw
             {5, 95659383u, 1867045046u, 1308595637u}, // Resize
             {7, 2802767941u, 3155724266u, 3469607249u}, // WriteProperty
         }},
        {"a group's width written merged puts back a member holding both ends of a connector on undo",
         {
             {30, 1200246120u, 3880793042u, 3585527944u}, // DrawInLayer
             {28, 254094316u, 3244220077u, 2908511501u}, // ConnectorHandle
             {25, 1219614136u, 2314722892u, 3184206535u}, // Image
             {0, 720026597u, 3629412507u, 3260673979u}, // Select
             {17, 355051219u, 1799308778u, 997208527u}, // CopyPaste
             {2, 277859798u, 908402620u, 293283806u}, // Draw
             {25, 1618952964u, 1554630645u, 941591158u}, // Image
             {0, 2138481711u, 3055505245u, 3996050755u}, // Select
             {9, 1209098885u, 2786816725u, 1778185053u}, // Group
             {7, 1769553427u, 4086310523u, 527052477u}, // WriteProperty
         }},
        {"an auto layout of placed tables redoes leaving a curved connector's end on an ellipse where it was",
         {
             {2, 3237476268u, 4106815233u, 4007249128u}, // Draw
             {30, 1219512215u, 3834908657u, 392158027u}, // DrawInLayer
             {2, 3584262151u, 1830389440u, 1757526752u}, // Draw
             {28, 4096722799u, 3931003103u, 444289587u}, // ConnectorHandle
             {29, 3566431845u, 1185996804u, 3289708656u}, // PlaceModel
         }},
    };
    // A row can be traced by piping its text into "yx_soak --trace -". The parser there tries each
    // opening brace: the row's outer braces are followed by a quote or another brace, not a
    // number, and are passed over, while "{4, 120798656u, 3509996793u, 2989656808u}" gives kind 4
    // and its three values, the "u" endings being skipped. The rows are not shrunk on failure, as
    // they are already cut down. Binding by reference spares a copy of each row's vector, and one
    // failing row does not stop the rest.
    for (const auto& [name, edits] : pinned)
        if (std::optional<YXSoakFailure> failure = yxSoakRun(edits))
            ADD_FAILURE() << name << ", edit " << failure->edit << ": " << failure->what;
}

namespace
{
// Changed by the children of the isolation test: the parent must never see it change.
int g_childWrites = 0;
} // namespace

// Checks the two answers a callable can return through yxSoakIsolated, a failure and none, and
// that what the callable does to the program's state stays behind in the child. The counter is a
// global because a change to it made in the same process would show up here at once.
TEST(SoakIsolation, AChildsAnswerComesBackWhileItsStateStaysInTheChild)
{
    // The callable gets a stream for its trace and returns the same optional that yxSoakRun does.
    // It captures nothing, so what comes back can only come through the returned value, not
    // through a variable of the test.
    const std::optional<YXSoakFailure> failure = yxSoakIsolated(
        [](std::ostream& trace)
        {
            // This raises the child's own copy of the counter. The two statements after it are
            // chosen to disagree: the trace names edit 0, while the returned failure names edit 3.
            // An answer taken from the last trace line instead of the returned value would give 0
            // and fail the check below.
            ++g_childWrites;
            trace << "0 Move: \"Move By Mouse\"\n";
            return std::optional<YXSoakFailure>(YXSoakFailure{3, "Move: broke\nsecond line"});
        });
    // ASSERT and not EXPECT, because the next lines read through the optional. If it were empty,
    // that would be undefined behaviour, so the test has to stop here.
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->edit, 3u);
    // The text holds a line break on purpose. Handing the answer back line by line would cut it to
    // "Move: broke", so the comparison covers the whole text, break included.
    EXPECT_EQ(failure->what, "Move: broke\nsecond line");
    // The second child covers the other answer: an empty optional must come back as empty and not
    // as a failure of the isolation itself. The comma first raises the counter and then yields the
    // empty optional, so this child writes to the global as well, and it leaves no trace line at
    // all.
    EXPECT_FALSE(yxSoakIsolated([](std::ostream&) { return ++g_childWrites, std::optional<YXSoakFailure>(); }));
    // Both children raised the counter, each in its own process. Had either callable run in this
    // process, the value here would be 1, and with both of them 2. The check stands last so that
    // it covers the two calls together.
    EXPECT_EQ(g_childWrites, 0);
}

// When the callable never returns there is no answer to hand back, so the failure has to be put
// together from what the child left: the last edit its trace began, the way the process ended and
// what it wrote to the standard error. Each row ends the child in a different way and expects the
// same edit and the same layout of the text.
TEST(SoakIsolation, AChildThatDoesNotReturnFailsAtTheEditItBeganWithItsReport)
{
    struct Row
    {
        // Used only to say in a failure message which row was running; the child does not see it.
        const char* label;
        // A plain function pointer is enough because the lambdas in the rows capture nothing and
        // so convert to one. A lambda with a capture would not compile here.
        void (*end)();
        // The whole expected text, compared exactly, down to the line break at its end.
        const char* what;
    };
    // The rows cover the two ways a process can end: by a signal and by an exit status. abort
    // raises SIGABRT, which is signal 6 on Linux, and the name in brackets is the system's wording
    // for it, so that row's text is tied to the platform. _Exit(3) leaves at once with status 3,
    // without running exit handlers or destructors.
    const Row rows[] = {
        {"an abort", [] { std::abort(); }, "Move: the process ended by signal 6 (Aborted): broken here\n"},
        {"an exit with a status", [] { std::_Exit(3); }, "Move: the process ended with status 3: broken here\n"},
    };
    for (const Row& row : rows)
    {
        // Adds the row's label to each failure reported until the end of this pass of the loop.
        // The checks below are shared by both rows and would otherwise not tell which one broke.
        SCOPED_TRACE(row.label);
        // The return type has to be written out: the only return statement gives std::nullopt,
        // from which the compiler would deduce std::nullopt_t instead of the optional. The row is
        // captured by reference, and it outlives the call because the array belongs to the test.
        const std::optional<YXSoakFailure> failure = yxSoakIsolated(
            [&row](std::ostream& trace) -> std::optional<YXSoakFailure>
            {
                // Edits 0 and 1 are complete lines, without and with a registered step. Edit 2 has
                // its number and name but no line break, as an edit that was begun and did not
                // finish. The flush matters: neither abort nor _Exit is bound to write out what a
                // C++ stream still buffers, and without it the parent might not learn which edit
                // was under way.
                trace << "0 Select:\n1 Draw: \"Add Diagram Object\"\n2 Move:" << std::flush;
                // Stands for the message a failed check prints before it ends the process. The
                // standard error is not fully buffered, so this line needs no flush of its own
                // before the sudden end.
                std::fprintf(stderr, "broken here\n");
                // Control does not come back from either row's function, so the child ends here
                // with its trace cut off in the middle of edit 2.
                row.end();
                // Neither row gets here, but the compiler cannot tell that from a function
                // pointer, and the lambda needs a value on each path. If a new row's function did
                // return, the empty answer would make the ASSERT below fail, so the mistake would
                // show.
                return std::nullopt;
            });
        // Guards the reads below as in the test above. As it leaves the whole test and not just
        // this pass, a missing failure in the first row also keeps the second from running.
        ASSERT_TRUE(failure);
        // Edits count from zero, so 2 is the third one, taken from the unfinished line "2 Move:".
        // An answer of 1 would mean that the last complete line was used instead.
        EXPECT_EQ(failure->edit, 2u);
        // For the second row the text is made up of "Move", the name on the unfinished trace line,
        // then "the process ended with status 3", then "broken here" with its line break, as the
        // child wrote it to the standard error. The parts are joined by a colon and a space.
        EXPECT_EQ(failure->what, row.what);
    }
}

