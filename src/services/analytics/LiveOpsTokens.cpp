/*
 * Holds the purchase tokens of the live-ops packs, a pair for each pack id.
 */
#include "services/analytics/AnalyticsHandlerAdjust.h"

// Each entry reads {pack id, {id, amazon_id}}. The ids run from 0 to 64 without 43, so they cannot
// be treated as a gapless range. Looking up an absent pack with value() yields an AdjustID with
// two empty strings, so ask contains() first. Unlike the token fields, these pairs are not
// rewritten by Init on FireOS: whoever uses one must choose between its two members. The table is
// filled during static initialisation, so static initialisers in other source files must not rely
// on it.
const QHash<int, AdjustID> AnalyticsHandlerAdjust::liveOpsPurchaseIDs{
    {0, {"s9i4wo", "ryq1l4"}},  {1, {"arwptu", "451fxj"}},  {2, {"tydfui", "7waane"}},  {3, {"sqgjol", "2wjnz8"}},
    {4, {"kf9tm5", "n7f2h9"}},  {5, {"hq0oi4", "59d43j"}},  {6, {"5p5k8a", "ku35s3"}},  {7, {"x10elx", "bbcvg6"}},
    {8, {"45jcn0", "ivgxv4"}},  {9, {"79ns1v", "1q9dss"}},  {10, {"w5zv6r", "6wn5hv"}}, {11, {"mutifc", "z9z8dz"}},
    {12, {"tgacm4", "d68yjf"}}, {13, {"nc3lgl", "c0gaxi"}}, {14, {"t9qtl0", "cub1d5"}}, {15, {"7ch0z2", "eayj40"}},
    {16, {"9gf4nj", "a1aahf"}}, {17, {"nhi4br", "p2ldxj"}}, {18, {"fs953q", "dcadaf"}}, {19, {"yttk5d", "ux24kj"}},
    {20, {"hxk04y", "2rvsrd"}}, {21, {"vajt1p", "yyyo2s"}}, {22, {"auqr1k", "csjjr9"}}, {23, {"5w8f89", "5ymotd"}},
    {24, {"z3nqay", "38f8we"}}, {25, {"oz7q7u", "46mmnm"}}, {26, {"flsxwz", "7jpc5x"}}, {27, {"gx3fju", "bwr7bg"}},
    {28, {"cn5nqr", "1g2iqc"}}, {29, {"vmlyfb", "dc9x35"}}, {30, {"ezhfqu", "of6zl2"}}, {31, {"kxpolc", "qwd9bd"}},
    {32, {"q64dgj", "uamt2g"}}, {33, {"4uxqyh", "x4yk2p"}}, {34, {"ja3mck", "oexi2g"}}, {35, {"ybe2vu", "o4hxjv"}},
    {36, {"odl29j", "2jr00p"}}, {37, {"jbrsvk", "q5gu34"}}, {38, {"hj6dn9", "4shqmx"}}, {39, {"1qppgy", "s0kdsj"}},
    {40, {"b26v6i", "2a7slx"}}, {41, {"1c0nrl", "il7olm"}}, {42, {"ff5rln", "imtmae"}}, {44, {"70d7wv", "s5fa04"}},
    {45, {"irplxc", "kxaw72"}}, {46, {"7ehwpu", "ydsg52"}}, {47, {"6b78ib", "pfolkg"}}, {48, {"tq9bbg", "mqb37p"}},
    {49, {"2gwglc", "rh356r"}}, {50, {"hhhzi8", "ooj3zk"}}, {51, {"by07cz", "dxvzpv"}}, {52, {"1uz9du", "7jwp1a"}},
    {53, {"xg7leu", "1m6boi"}}, {54, {"0z3ccc", "rr8cgq"}}, {55, {"h7a1pc", "shtwkh"}}, {56, {"d6rf38", "j2h6is"}},
    {57, {"0srpf8", "s3oym9"}}, {58, {"x39t44", "tbpvom"}}, {59, {"68yzaw", "kpu9u5"}}, {60, {"rsnsdb", "k9ew2d"}},
    {61, {"7y2wg7", "oj0vwi"}}, {62, {"mr7g4r", "i0ga09"}}, {63, {"h5zj0r", "hy23sw"}}, {64, {"swz79y", "ua5y2t"}},
};
