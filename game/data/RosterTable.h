#pragma once

// The 83 characters in roster order: X(ID, short name, long name, sprite name).
// The sprite path is "Images/SD/sd_" + sprite name; the sprite name is not
// always the ID in lower case, so code looks it up and never derives it.
// Kept as one list so the CmnChara constants and the roster maps cannot drift.
// clang-format off
#define VANTREK_ROSTER(X) \
    X(TAVUNI,   "タヴニ",         "タヴニ・ルセア",       "tavuni")   \
    X(ORLEVA,   "オルレヴァ",     "オルレヴァ・ミンテ",   "orleva")   \
    X(KESTRO,   "ケストロ",       "ケストロ・ホルム",     "kestro")   \
    X(PELUNA,   "ペルナ",         "ペルナ・アズリ",       "peluna")   \
    X(VORIKK,   "ヴォリック",     "ヴォリック",           "vorikk")   \
    X(SAMELDA,  "サメルダ",       "サメルダ・クィン",     "samelda")  \
    X(FINNORA,  "フィノーラ",     "フィノーラ・ベル",     "finnora")  \
    X(ZEDRAMO,  "ゼドラモ",       "ゼドラモ ガルン",      "zedramo")  \
    X(LIOSSE,   "リオッセ",       "リオッセ",             "liosse")   \
    X(BRANTEL,  "ブランテル",     "ブランテル・オーク",   "brantel")  \
    X(NEVIKA,   "ネヴィカ",       "ネヴィカ・ソルン",     "nevika")   \
    X(QUELLAN,  "クェラン",       "クェラン・ドゥム",     "quellan")  \
    X(ARISTEL,  "アリステル",     "アリステル・ノア",     "aristel")  \
    X(MORVEN,   "モルヴェン",     "モルヴェン",           "morven")   \
    X(ELDRISA,  "エルドリサ",     "エルドリサ・フェイ",   "eldrisa")  \
    X(TOBIRAN,  "トビラン",       "トビラン・ケス",       "tobiran")  \
    X(RUVELLE,  "ルヴェル",       "ルヴェル・サン",       "ruvelle")  \
    X(GOLMIRE,  "ゴルミア",       "ゴルミア・タク",       "golmire")  \
    X(CELVANA,  "セルヴァナ",     "セルヴァナ・リィ",     "celvana")  \
    X(DORIPPA,  "ドリッパ",       "ドリッパ",             "dorippa")  \
    X(WENDIRA,  "ウェンディラ",   "ウェンディラ・モス",   "wendira")  \
    X(JASKEL,   "ジャスケル",     "ジャスケル・ボウ",     "jaskel")   \
    X(PIMORE,   "ピモア",         "ピモア",               "pimore")   \
    X(ALUMINE,  "アルミネ",       "アルミネ・シェド",     "alumine")  \
    X(RASKOVA,  "ラスコヴァ",     "ラスコヴァ・エン",     "raskova")  \
    X(THELMIR,  "テルミル",       "テルミル・ヴァイス",   "thelmir")  \
    X(NOCTELLE, "ノクテル",       "ノクテル",             "noctelle") \
    X(BELLUNE,  "ベルーネ",       "ベルーネ・カイ",       "bellune")  \
    X(SIRRETH,  "シレス",         "シレス・ウォルド",     "sirreth")  \
    X(KAMORIN,  "カモリン",       "カモリン",             "kamorin")  \
    X(ULFRIDA,  "ウルフリダ",     "ウルフリダ・ホーン",   "ulfrida")  \
    X(MEPHRA,   "メフラ",         "メフラ・ジン",         "mephra")   \
    X(OSKALDE,  "オスカルデ",     "オスカルデ",           "oskalde")  \
    X(FERNWYN,  "フェルンウィン", "フェルンウィン",       "fernwyn")  \
    X(LUCANTE,  "ルカンテ",       "ルカンテ・ヴェロ",     "lucante")  \
    X(HESPERIN, "ヘスペリン",     "ヘスペリン・ロウ",     "hesperin") \
    X(TIRRIKA,  "ティリカ",       "ティリカ・ナム",       "tirrika")  \
    X(VALDEMIO, "ヴァルデミオ",   "ヴァルデミオ",         "valdem")   \
    X(CORRISEL, "コリセル",       "コリセル・ハウ",       "corrisel") \
    X(AMBRELLE, "アンブレル",     "アンブレル・ソー",     "ambrelle") \
    X(DUNMAREK, "ダンマレク",     "ダンマレク",           "dunmarek") \
    X(PRISKA,   "プリスカ",       "プリスカ・エデ",       "priska")   \
    X(ZOLVEIG,  "ゾルヴェイグ",   "ゾルヴェイグ",         "zolveig")  \
    X(EMBRIA,   "エンブリア",     "エンブリア・ルー",     "embria")   \
    X(GOSWIN,   "ゴスウィン",     "ゴスウィン・タール",   "goswin")   \
    X(NIMRALE,  "ニムラーレ",     "ニムラーレ",           "nimrale")  \
    X(SEFTANA,  "セフタナ",       "セフタナ・オル",       "seftana")  \
    X(RHODELL,  "ロデル",         "ロデル・マーチ",       "rhodell")  \
    X(IVORELLE, "イヴォレル",     "イヴォレル",           "ivorel")   \
    X(BARTOLEM, "バルトレム",     "バルトレム・ゴウ",     "bartolem") \
    X(KIVVI,    "キッヴィ",       "キッヴィ",             "kivvi")    \
    X(MARSILLE, "マルシーユ",     "マルシーユ・デン",     "marsille") \
    X(OTHRELL,  "オスレル",       "オスレル・ファン",     "othrell")  \
    X(LAPPINA,  "ラッピーナ",     "ラッピーナ",           "lappina")  \
    X(SOLVAREN, "ソルヴァレン",   "ソルヴァレン・キィ",   "solvaren") \
    X(TEMMERA,  "テンメラ",       "テンメラ・ウィズ",     "temmera")  \
    X(QUORINA,  "クォリナ",       "クォリナ",             "quorina")  \
    X(HALDUIN,  "ハルドゥイン",   "ハルドゥイン・レイ",   "halduin")  \
    X(ELUVAIN,  "エルヴェイン",   "エルヴェイン",         "eluvain")  \
    X(DRAVIKA,  "ドラヴィカ",     "ドラヴィカ・セム",     "dravika")  \
    X(NUMBRIL,  "ナンブリル",     "ナンブリル",           "numbril")  \
    X(FAELINE,  "フェリーヌ",     "フェリーヌ・ボワ",     "faeline")  \
    X(GRISELLE, "グリゼル",       "グリゼル・アン",       "griselle") \
    X(PAVORIN,  "パヴォリン",     "パヴォリン",           "pavorin")  \
    X(MELLORY,  "メロリー",       "メロリー・ティス",     "mellory")  \
    X(SKARNE,   "スカーネ",       "スカーネ",             "skarne")   \
    X(OLINDRA,  "オリンドラ",     "オリンドラ・ペイ",     "olindra")  \
    X(TRUVEN,   "トゥルヴェン",   "トゥルヴェン",         "truven")   \
    X(AZELRIN,  "アゼルリン",     "アゼルリン・モア",     "azelrin")  \
    X(BROMWICK, "ブロムウィック", "ブロムウィック",       "bromick")  \
    X(CINDRAL,  "シンドラル",     "シンドラル・エイ",     "cindral")  \
    X(VESTORA,  "ヴェストラ",     "ヴェストラ・クー",     "vestora")  \
    X(LOMBIRA,  "ロンビラ",       "ロンビラ",             "lombira")  \
    X(HEXANDRE, "ヘクサンドル",   "ヘクサンドル",         "hexan")    \
    X(MIROLDA,  "ミロルダ",       "ミロルダ・ファイ",     "mirolda")  \
    X(JUNIPRE,  "ジュニプレ",     "ジュニプレ",           "junipre")  \
    X(KORVANE,  "コルヴァーン",   "コルヴァーン・ディル", "korvane")  \
    X(SABELLIN, "サベリン",       "サベリン・オウ",       "sabellin") \
    X(ETTARIS,  "エッタリス",     "エッタリス",           "ettaris")  \
    X(RONDELIA, "ロンデリア",     "ロンデリア・ミュー",   "rondelia") \
    X(WILBRESS, "ウィルブレス",   "ウィルブレス",         "wilbress") \
    X(PELLIMOR, "ペリモア",       "ペリモア・ザン",       "pellimor") \
    X(YARROWEN, "ヤロウェン",     "ヤロウェン",           "yarrowen")
// clang-format on
