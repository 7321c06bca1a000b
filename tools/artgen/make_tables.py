#!/usr/bin/env python3
"""Writes the wardrobe and room tables, their texts and the art description the generator
draws from. The catalogue below is the one place where items are defined; run this script
after changing it and commit what it writes:

    tools/artgen/make_tables.py content
"""
import json
import os
import sys

# Slot values.
BODY, FRONTHAIR, BACKHAIR, EYE, BROW, MOUTH, WAISTCOAT, COAT, TROSERS, SKIRT, DRESS, SOCK, SHOES, \
    FACEDRESS, HEADDRESS, PACKAGE, WING, NECK = range(1, 19)

# Sub-slot numbers: items of one sub-slot replace each other, also across slots.
SUB = {BODY: 1, FRONTHAIR: 2, BACKHAIR: 3, EYE: 4, BROW: 5, MOUTH: 6, WAISTCOAT: 7, COAT: 8,
       TROSERS: 9, SKIRT: 9, DRESS: 9, SOCK: 10, SHOES: 11, FACEDRESS: 12, HEADDRESS: 13,
       PACKAGE: 15, WING: 17, NECK: 18}
HAIRCLIP_SUB = 14
HAND_SMALL = 15  # handheld bags carry the hand on top: the "line" overlay in skin colour

# Drawing layers, back to front.
# Wings sit over the back hair (long hair would hide small wings), necklaces over coats and capes.
LAYER = {BACKHAIR: 8, WING: 9, BODY: 10, SOCK: 14, SHOES: 16, TROSERS: 20, SKIRT: 22,
         WAISTCOAT: 24, DRESS: 26, COAT: 32, NECK: 34, PACKAGE: 36, EYE: 40, BROW: 42, MOUTH: 44,
         FACEDRESS: 46, FRONTHAIR: 50, HEADDRESS: 54}
HAIRCLIP_LAYER = 56

# Per-mille weight of an item in scoring, by slot.
WEIGHT = {FRONTHAIR: 120, BACKHAIR: 100, WAISTCOAT: 300, COAT: 300, TROSERS: 300, SKIRT: 300,
          DRESS: 600, SOCK: 100, SHOES: 200, FACEDRESS: 100, HEADDRESS: 150, PACKAGE: 150,
          WING: 150, NECK: 100}

SLOT_KEY = {BODY: "body", FRONTHAIR: "fronthair", BACKHAIR: "backhair", EYE: "eye", BROW: "brow",
            MOUTH: "mouth", WAISTCOAT: "waistcoat", COAT: "coat", TROSERS: "trousers", SKIRT: "skirt",
            DRESS: "dress", SOCK: "sock", SHOES: "shoes", FACEDRESS: "facedress",
            HEADDRESS: "headdress", PACKAGE: "package", WING: "wing", NECK: "neck"}
SLOT_CAPTION = {
    BODY: ("Skin", "肤色", "膚色"), FRONTHAIR: ("Fringe", "刘海", "瀏海"),
    BACKHAIR: ("Hairstyle", "发型", "髮型"), EYE: ("Eyes", "眼睛", "眼睛"),
    BROW: ("Brows", "眉毛", "眉毛"), MOUTH: ("Mouth", "嘴巴", "嘴巴"),
    WAISTCOAT: ("Tops", "上衣", "上衣"), COAT: ("Outerwear", "外套", "外套"),
    TROSERS: ("Trousers", "裤子", "褲子"), SKIRT: ("Skirts", "裙子", "裙子"),
    DRESS: ("Dresses", "连衣裙", "連身裙"), SOCK: ("Socks", "袜子", "襪子"),
    SHOES: ("Shoes", "鞋子", "鞋子"), FACEDRESS: ("Glasses & makeup", "眼镜妆容", "眼鏡妝容"),
    HEADDRESS: ("Headwear", "头饰", "頭飾"), PACKAGE: ("Bags & gloves", "包包手套", "包包手套"),
    WING: ("Wings", "翅膀", "翅膀"), NECK: ("Jewellery", "首饰", "首飾")}

# First-level dress menu: (row ID, icon, slots, caption). A row with one slot uses the slot value as ID
# and its slot icon. The order is the one the new player's first dressing walks through: the third
# entry opens the skirts (item column 9), the eighth the socks (column 11), the ninth is the second
# entry with a second level, whose second slot is the glasses (column 13). Columns follow the
# filepath table, which is in slot order.
VERTICAL_MENU = [
    (1, "menu_body", [BODY], ("Skin", "肤色", "膚色")),
    (2, "menu_hair", [FRONTHAIR, BACKHAIR], ("Hair", "头发", "頭髮")),
    (SKIRT, None, [SKIRT], SLOT_CAPTION[SKIRT]),
    (DRESS, "menu_dress", [DRESS], ("Dresses", "连衣裙", "連身裙")),
    (WAISTCOAT, None, [WAISTCOAT], SLOT_CAPTION[WAISTCOAT]),
    (COAT, None, [COAT], SLOT_CAPTION[COAT]),
    (TROSERS, None, [TROSERS], SLOT_CAPTION[TROSERS]),
    (SOCK, None, [SOCK], SLOT_CAPTION[SOCK]),
    (19, "menu_face", [EYE, FACEDRESS, BROW, MOUTH], ("Face", "五官", "五官")),
    (SHOES, "menu_shoes", [SHOES], SLOT_CAPTION[SHOES]),
    (22, "menu_accessory", [HEADDRESS, PACKAGE, WING, NECK], ("Accessories", "配饰", "配飾")),
]

# Labels: 1 Cute, 2 Elegant, 3 Cool, 4 Sweet, 5 Sporty, 6 Gothic, 7 Fresh, 8 Royal, 9 Casual, 10 Party.
CUTE, ELEGANT, COOL, SWEET, SPORTY, GOTHIC, FRESH, ROYAL, CASUAL, PARTY = range(1, 11)

# Catalogue, per slot: (art shape, main colour, accent colour, labels, flags).
# Flags: "new", "ads" (advertisement offer), "coin" (coin offer), "shop" (shown only once the
# dress panel releases its offers), "rare1".."rare3",
# "anim_r<n>"/"anim_y<n>" (animated, restart or yoyo, n frames), "plot<level>", "clip" (hair clip).
CATALOGUE = {
    BODY: [("body", c, c, [], []) for c in
           ["FFE3D3", "F8D0B4", "EDB892", "D79A72", "B07450", "7A4B34"]],
    FRONTHAIR: [
        ("fringe_straight", "", "", [CUTE, CASUAL], []),
        ("fringe_side", "", "", [ELEGANT, FRESH], []),
        ("fringe_parted", "", "", [COOL, CASUAL], []),
        ("fringe_wispy", "", "", [SWEET, CUTE], ["new"]),
        ("fringe_curl", "", "", [SWEET, PARTY], []),
        ("fringe_short", "", "", [SPORTY, COOL], []),
        ("fringe_long_side", "", "", [ELEGANT, ROYAL], ["rare1"]),
        ("fringe_heart", "", "", [CUTE, SWEET], ["ads"]),
        ("fringe_blunt", "", "", [GOTHIC, COOL], []),
        ("fringe_swoop", "", "", [ROYAL, ELEGANT], ["coin", "rare2"]),
        ("fringe_pixie", "", "", [SPORTY, FRESH], []),
        ("fringe_middle", "", "", [FRESH, CASUAL], []),
        ("fringe_spiky", "", "", [COOL, PARTY], ["new"]),
        ("fringe_bob", "", "", [CUTE, FRESH], []),
    ],
    BACKHAIR: [
        ("back_long", "", "", [ELEGANT, FRESH], []),
        ("back_bob", "", "", [CUTE, CASUAL], []),
        ("back_twintails", "", "", [CUTE, SWEET], []),
        ("back_ponytail", "", "", [SPORTY, FRESH], []),
        ("back_wavy", "", "", [ELEGANT, PARTY], ["rare1"]),
        ("back_buns", "", "", [CUTE, PARTY], ["new"]),
        ("back_short", "", "", [COOL, SPORTY], []),
        ("back_braid", "", "", [FRESH, CASUAL], []),
        ("back_princess", "", "", [ROYAL, ELEGANT], ["rare2", "coin"]),
        ("back_drills", "", "", [GOTHIC, ROYAL], ["ads"]),
        ("back_shoulder", "", "", [CASUAL, FRESH], []),
        ("back_side_tail", "", "", [SWEET, PARTY], []),
        ("back_fluffy", "", "", [CUTE, SWEET], ["new"]),
        ("back_hime", "", "", [GOTHIC, ELEGANT], []),
    ],
    EYE: [("eye_round", c, "", [], []) for c in ["6B4A3A", "3F7CC4", "4E9A5B", "8A5CC2", "C0506E"]] + [
        ("eye_happy", "5A3A2A", "", [], []), ("eye_sparkle", "D9487C", "", [], ["new"]),
        ("eye_wink", "4A6FB0", "", [], [])],
    BROW: [("brow_soft", "8A6A50", "", [], []), ("brow_arched", "6A4A36", "", [], []),
           ("brow_flat", "5A4030", "", [], []), ("brow_worried", "8A6A50", "", [], []),
           ("brow_thick", "4A3426", "", [], []), ("brow_thin", "A07E60", "", [], [])],
    MOUTH: [("mouth_smile", "E0607A", "", [], []), ("mouth_open", "D94F6A", "", [], []),
            ("mouth_cat", "C8506A", "", [], []), ("mouth_small", "E87890", "", [], []),
            ("mouth_grin", "D94F6A", "", [], []), ("mouth_pout", "E0607A", "", [], ["new"]),
            ("mouth_lipstick", "B8283F", "", [], [])],
    WAISTCOAT: [
        ("top_tee", "FFFFFF", "F2A7C3", [CASUAL, FRESH], []),
        ("top_tee", "8FD3F4", "FFFFFF", [SPORTY, CASUAL], []),
        ("top_blouse", "FFF4E0", "E8A0B4", [ELEGANT, SWEET], []),
        ("top_sailor", "FFFFFF", "2F4E8C", [CUTE, FRESH], ["rare1"]),
        ("top_sweater", "F6C8D8", "FFFFFF", [SWEET, CUTE], []),
        ("top_sweater", "9AD3A8", "FFFFFF", [FRESH, CASUAL], []),
        ("top_tank", "FFD36E", "FFFFFF", [SPORTY, FRESH], []),
        ("top_hoodie", "B9A6F0", "FFFFFF", [SPORTY, CASUAL], ["new"]),
        ("top_corset", "3A2A3E", "B0304A", [GOTHIC, ELEGANT], ["ads"]),
        ("top_ruffle", "FFFFFF", "F7B2C9", [SWEET, ROYAL], ["coin"]),
        ("top_stripe", "FFFFFF", "4C7BD9", [CASUAL, COOL], []),
        ("top_blouse", "CDE8FF", "7AA8E0", [FRESH, ELEGANT], []),
        ("top_crop", "F2626B", "FFFFFF", [PARTY, COOL], ["plot10"]),
        ("top_ruffle", "F7C6D6", "FFFFFF", [ELEGANT, SWEET], ["plot3"]),
    ],
    COAT: [
        ("coat_cardigan", "F7C6D6", "FFFFFF", [SWEET, CUTE], []),
        ("coat_jacket", "3C4A6E", "E8C46A", [COOL, CASUAL], []),
        ("coat_trench", "D8B68A", "8A6A44", [ELEGANT, CASUAL], []),
        ("coat_cape", "B0304A", "F2D27A", [ROYAL, ELEGANT], ["rare2", "coin"]),
        ("coat_leather", "2E2A30", "A0A0A8", [COOL, GOTHIC], ["new"]),
        ("coat_cardigan", "A8D8C0", "FFFFFF", [FRESH, CASUAL], []),
        ("coat_varsity", "E0554E", "FFFFFF", [SPORTY, COOL], []),
        ("coat_fur", "FFF2F6", "F2C0D0", [ROYAL, SWEET], ["rare1", "plot12"]),
        ("coat_jacket", "FFC86B", "FFFFFF", [FRESH, PARTY], []),
        ("coat_cape", "2A2238", "8A3CB0", [GOTHIC, PARTY], ["ads"]),
        ("coat_trench", "9AAFC8", "5A6A88", [COOL, ELEGANT], []),
        ("coat_varsity", "6C8EE0", "FFFFFF", [SPORTY, CASUAL], []),
    ],
    TROSERS: [
        ("pants_jeans", "5B7FC0", "3E5E98", [CASUAL, COOL], []),
        ("pants_shorts", "F4D06F", "FFFFFF", [SPORTY, FRESH], []),
        ("pants_wide", "F0E4D0", "C8B090", [ELEGANT, CASUAL], []),
        ("pants_jogger", "9AA0B4", "FFFFFF", [SPORTY, CASUAL], []),
        ("pants_overall", "E48AA8", "FFFFFF", [CUTE, SWEET], ["new"]),
        ("pants_leggings", "2A2A36", "6A6A80", [GOTHIC, COOL], []),
        ("pants_shorts", "A6D8F0", "FFFFFF", [FRESH, CUTE], []),
        ("pants_wide", "B0304A", "F2D27A", [ROYAL, PARTY], ["rare1", "coin"]),
        ("pants_jeans", "2F3B58", "1E2840", [COOL, GOTHIC], []),
        ("pants_jogger", "F2A0B4", "FFFFFF", [SWEET, SPORTY], []),
        ("pants_overall", "6FB386", "FFFFFF", [FRESH, CASUAL], ["ads"]),
        ("pants_leggings", "F27C9C", "FFFFFF", [PARTY, SPORTY], []),
    ],
    SKIRT: [
        ("skirt_pleated", "F2A7C3", "FFFFFF", [CUTE, SWEET], []),
        ("skirt_pleated", "2F4E8C", "FFFFFF", [FRESH, CASUAL], []),
        ("skirt_tutu", "FFD0E0", "FFFFFF", [CUTE, PARTY], ["new"]),
        ("skirt_pencil", "3A3A48", "8A8A98", [ELEGANT, COOL], []),
        ("skirt_aline", "FFE08A", "FFFFFF", [FRESH, CASUAL], []),
        ("skirt_long", "C8E0F8", "FFFFFF", [ELEGANT, FRESH], []),
        ("skirt_tiered", "B9A6F0", "FFFFFF", [SWEET, CUTE], ["rare1"]),
        ("skirt_plaid", "C0403E", "2A2A36", [COOL, CASUAL], []),
        ("skirt_lace", "2A2238", "B0304A", [GOTHIC, ELEGANT], ["ads"]),
        ("skirt_tutu", "F2D27A", "FFFFFF", [ROYAL, PARTY], ["rare2", "coin"]),
        ("skirt_aline", "9AD3A8", "FFFFFF", [FRESH, SPORTY], []),
        ("skirt_long", "E48AA8", "FFFFFF", [SWEET, ELEGANT], []),
        ("skirt_aline", "8FD3F4", "FFFFFF", [FRESH, CASUAL], ["plot2"]),
        ("skirt_pleated", "FFFFFF", "8FD3F4", [SPORTY, FRESH], []),
    ],
    DRESS: [
        ("dress_sundress", "FFE08A", "FFFFFF", [FRESH, CASUAL], []),
        ("dress_princess", "F7B2C9", "FFFFFF", [ROYAL, CUTE], ["rare3", "anim_r4"]),
        ("dress_lolita", "2A2238", "F2F2F2", [GOTHIC, CUTE], ["ads"]),
        ("dress_party", "E0554E", "F2D27A", [PARTY, ELEGANT], []),
        ("dress_sailor", "FFFFFF", "2F4E8C", [CUTE, FRESH], []),
        ("dress_gown", "8FB8F0", "FFFFFF", [ELEGANT, ROYAL], ["rare2", "coin"]),
        ("dress_apron", "FFF4E0", "E88FA8", [SWEET, CASUAL], ["new"]),
        ("dress_sporty", "6CC0A8", "FFFFFF", [SPORTY, FRESH], []),
        ("dress_sundress", "F2A7C3", "FFFFFF", [SWEET, CUTE], []),
        ("dress_party", "8A3CB0", "F2C0F8", [PARTY, GOTHIC], ["anim_y3"]),
        ("dress_gown", "F2D27A", "FFFFFF", [ROYAL, ELEGANT], ["rare3"]),
        ("dress_lolita", "F7C6D6", "FFFFFF", [SWEET, CUTE], []),
        ("dress_sailor", "2F4E8C", "FFFFFF", [COOL, CASUAL], []),
        ("dress_apron", "CDE8FF", "FFFFFF", [FRESH, SWEET], []),
        ("dress_princess", "B9A6F0", "FFFFFF", [ROYAL, SWEET], ["rare2", "new"]),
        ("dress_apron", "FFE08A", "F2A7C3", [CUTE, CASUAL], ["plot1"]),
    ],
    SOCK: [
        ("sock_ankle", "FFFFFF", "F2A7C3", [CASUAL, CUTE], []),
        ("sock_knee", "FFFFFF", "2F4E8C", [CUTE, FRESH], []),
        ("sock_thigh", "2A2A36", "2A2A36", [GOTHIC, COOL], []),
        ("sock_stripe", "FFFFFF", "F2626B", [CUTE, PARTY], ["new"]),
        ("sock_tights", "F7D8E4", "F7D8E4", [ELEGANT, SWEET], []),
        ("sock_knee", "F2A7C3", "FFFFFF", [SWEET, CUTE], []),
        ("sock_lace", "FFFFFF", "FFFFFF", [ROYAL, ELEGANT], ["rare1"]),
        ("sock_ankle", "9AD3A8", "FFFFFF", [SPORTY, FRESH], []),
    ],
    SHOES: [
        ("shoe_sneaker", "FFFFFF", "6C8EE0", [SPORTY, CASUAL], []),
        ("shoe_mary", "E0554E", "FFFFFF", [CUTE, SWEET], []),
        ("shoe_boot", "6A4A36", "A07E60", [COOL, CASUAL], []),
        ("shoe_heel", "F2D27A", "FFFFFF", [ELEGANT, ROYAL], ["rare1"]),
        ("shoe_platform", "2A2238", "B0304A", [GOTHIC, COOL], ["ads"]),
        ("shoe_sandal", "F2C0D0", "FFFFFF", [FRESH, SWEET], []),
        ("shoe_mary", "2A2A36", "FFFFFF", [ELEGANT, GOTHIC], []),
        ("shoe_sneaker", "F2A7C3", "FFFFFF", [CUTE, SPORTY], ["new"]),
        ("shoe_boot", "FFFFFF", "F2A7C3", [PARTY, CUTE], []),
        ("shoe_heel", "B0304A", "FFFFFF", [PARTY, ELEGANT], ["coin"]),
        ("shoe_skate", "FFFFFF", "8FB8F0", [SPORTY, COOL], ["plot5"]),
    ],
    FACEDRESS: [
        ("glasses_round", "6A4A36", "", [CASUAL, FRESH], []),
        ("glasses_heart", "F2626B", "", [CUTE, PARTY], []),
        ("glasses_sun", "2A2A36", "", [COOL, SPORTY], []),
        ("glasses_star", "F2C84A", "", [PARTY, CUTE], ["anim_r3", "new"]),
        ("blush_hearts", "F28AA8", "", [SWEET, CUTE], []),
        ("glasses_mono", "D8B060", "", [ROYAL, ELEGANT], ["rare1"]),
        ("mask_masquerade", "2A2238", "8A3CB0", [GOTHIC, PARTY], ["plot4", "rare1"]),
    ],
    HEADDRESS: [
        ("hat_beret", "E0554E", "", [ELEGANT, CUTE], []),
        ("hat_cap", "6C8EE0", "FFFFFF", [SPORTY, CASUAL], []),
        ("hat_crown", "F2C84A", "E0554E", [ROYAL, PARTY], ["rare3", "coin"]),
        ("hat_witch", "2A2238", "8A3CB0", [GOTHIC, PARTY], ["ads"]),
        ("hat_straw", "F2D8A0", "F2A7C3", [FRESH, CASUAL], []),
        ("hat_catears", "F7C6D6", "FFFFFF", [CUTE, SWEET], ["new"]),
        ("clip_bow", "F2626B", "", [CUTE, SWEET], ["clip"]),
        ("clip_flower", "FFFFFF", "F2C84A", [FRESH, SWEET], ["clip"]),
        ("clip_star", "F2C84A", "", [PARTY, CUTE], ["clip"]),
        ("clip_tiara", "D0D8E8", "8FB8F0", [ROYAL, ELEGANT], ["clip", "rare2"]),
    ],
    PACKAGE: [
        ("bag_tote", "F2D8A0", "8A6A44", [CASUAL, FRESH], []),
        ("bag_heart", "F2626B", "FFFFFF", [CUTE, SWEET], []),
        ("bag_clutch", "F2C84A", "FFFFFF", [ELEGANT, PARTY], ["rare1"]),
        ("bag_bunny", "FFFFFF", "F2A7C3", [CUTE, SWEET], ["new"]),
        ("bag_coffin", "2A2238", "B0304A", [GOTHIC, COOL], ["ads"]),
        ("bag_sport", "6C8EE0", "FFFFFF", [SPORTY, CASUAL], []),
    ],
    WING: [
        ("wing_angel", "FFFFFF", "D0E0F8", [ROYAL, ELEGANT], ["anim_y3", "rare2"]),
        ("wing_bat", "2A2238", "8A3CB0", [GOTHIC, PARTY], ["anim_y3"]),
        ("wing_fairy", "BDEBF2", "F2C0F8", [CUTE, FRESH], ["anim_y3", "new"]),
        ("wing_butterfly", "F2A7C3", "F2C84A", [SWEET, PARTY], ["plot9"]),
        ("wing_heart", "F2626B", "FFFFFF", [CUTE, SWEET], ["ads"]),
        ("wing_star", "F2C84A", "FFFFFF", [PARTY, ROYAL], ["shop"]),
    ],
    NECK: [
        ("neck_pearls", "FFFFFF", "E0D8E8", [ELEGANT, ROYAL], []),
        ("neck_choker", "2A2238", "B0304A", [GOTHIC, COOL], []),
        ("neck_bow", "F2626B", "", [CUTE, SWEET], []),
        ("neck_heart", "F2C84A", "F2626B", [SWEET, PARTY], ["new"]),
        ("neck_scarf", "6CC0A8", "FFFFFF", [FRESH, CASUAL], ["plot11"]),
        ("neck_gem", "F2C84A", "6C8EE0", [ROYAL, PARTY], ["rare2", "shop"]),
        ("neck_whistle", "E0554E", "D0D8E8", [SPORTY, CASUAL], []),
    ],
}

# The second series: new drawings and colour variants. A variant is one drawing in another
# palette, so `variants(shape, palette, ...)` turns one drawing and a list of palettes
# (main, accent, labels, flags) into several items. Second-series items are numbered from
# SECOND_SERIES in their slot (slot x 1000 + n), so the first series above can still grow
# without moving an ID that a save holds.
SECOND_SERIES = 101


def variants(shape, *palettes):
    return [(shape, main, accent, labels, flags) for main, accent, labels, flags in palettes]


def hair(shape, labels, flags=()):
    return (shape, "", "", labels, list(flags))


def one(shape, main, accent, labels, flags=()):
    return (shape, main, accent, labels, list(flags))


MORE = {
    BODY: [],
    FRONTHAIR: [
        hair("fringe_curtain", [ELEGANT, CASUAL], ["new"]),
        hair("fringe_hime", [ROYAL, GOTHIC]),
        hair("fringe_asym", [COOL, PARTY]),
        hair("fringe_sweep_left", [FRESH, ELEGANT]),
        hair("fringe_micro", [CUTE, SPORTY]),
        hair("fringe_wave", [SWEET, PARTY], ["rare1"]),
        hair("fringe_locks", [CASUAL, FRESH]),
        hair("fringe_ahoge", [CUTE, CASUAL]),
        hair("fringe_slick", [SPORTY, COOL]),
        hair("fringe_emo", [GOTHIC, COOL]),
    ],
    BACKHAIR: [
        hair("back_low_tails", [CUTE, CASUAL], ["new"]),
        hair("back_high_pony", [SPORTY, COOL]),
        hair("back_curly", [SWEET, PARTY]),
        hair("back_twin_braids", [FRESH, CUTE]),
        hair("back_very_long", [ROYAL, ELEGANT], ["rare2"]),
        hair("back_lob", [COOL, CASUAL]),
        hair("back_half_up", [ELEGANT, SWEET]),
        hair("back_bun_tails", [PARTY, CUTE]),
        hair("back_shaggy", [GOTHIC, COOL]),
        hair("back_afro", [PARTY, FRESH]),
    ],
    EYE: variants("eye_round", ("2A2A36", "", [], []), ("C8924A", "", [], [])) +
         variants("eye_almond", ("4E7A9A", "", [], []), ("6B4A3A", "", [], [])) +
         variants("eye_sleepy", ("6B4A3A", "", [], []),) +
         variants("eye_cat", ("4E9A5B", "", [], []), ("C8A030", "", [], ["new"])) +
         variants("eye_big", ("8A5CC2", "", [], []), ("3F7CC4", "", [], [])),
    BROW: variants("brow_soft", ("2A2226", "", [], []), ("C8924A", "", [], []), ("E0C070", "", [], [])) +
          variants("brow_dot", ("8A6A50", "", [], []),),
    MOUTH: variants("mouth_smile", ("B8283F", "", [], []),) +
           [one("mouth_tongue", "E0607A", "", []), one("mouth_o", "D94F6A", "", []),
            one("mouth_smirk", "C8506A", "", []), one("mouth_fang", "E0607A", "", [], ["new"])] +
           variants("mouth_lipstick", ("E87890", "", [], []), ("8A3CB0", "", [], [])) +
           variants("mouth_cat", ("E0607A", "", [], []), ("8A3CB0", "", [], [])),
    WAISTCOAT: (
        variants("top_turtleneck", ("2A2A36", "", [GOTHIC, COOL], []), ("F2E6D8", "", [ELEGANT, CASUAL], []),
                 ("B0304A", "", [ROYAL, ELEGANT], []), ("9AD3A8", "", [FRESH, CASUAL], [])) +
        variants("top_offshoulder", ("FFFFFF", "F2A7C3", [FRESH, SWEET], ["new"]), ("E0554E", "FFFFFF", [PARTY, CUTE], []),
                 ("2A2238", "B0304A", [GOTHIC, PARTY], [])) +
        variants("top_peplum", ("F7C6D6", "FFFFFF", [SWEET, ELEGANT], []), ("8FB8F0", "FFFFFF", [ROYAL, FRESH], []),
                 ("F2D27A", "FFFFFF", [ROYAL, ELEGANT], ["rare1"])) +
        variants("top_polo", ("FFFFFF", "2F4E8C", [SPORTY, CASUAL], []), ("6FB386", "FFFFFF", [SPORTY, FRESH], []),
                 ("F2D27A", "8A6A44", [CASUAL, CUTE], [])) +
        variants("top_plaid", ("C0403E", "2A2A36", [CASUAL, COOL], []), ("6C8EE0", "FFFFFF", [CASUAL, FRESH], [])) +
        variants("top_bow", ("FFFFFF", "2A2A36", [ELEGANT, GOTHIC], []), ("FFF4E0", "E0554E", [CUTE, SWEET], []),
                 ("F2F2F2", "F2C84A", [ROYAL, PARTY], [])) +
        variants("top_cami", ("F2C0F8", "FFFFFF", [PARTY, SWEET], []), ("FFE08A", "FFFFFF", [FRESH, CUTE], []),
                 ("2A2A36", "B0304A", [GOTHIC, PARTY], [])) +
        variants("top_hoodie", ("2A2A36", "F2626B", [COOL, SPORTY], []), ("FFD36E", "FFFFFF", [CASUAL, CUTE], [])) +
        variants("top_crop", ("B9A6F0", "FFFFFF", [PARTY, SPORTY], []),) +
        variants("top_tee", ("2A2A36", "F2C84A", [COOL, PARTY], []), ("F2A7C3", "FFFFFF", [CUTE, SPORTY], []))),
    COAT: (
        variants("coat_puffer", ("F2A7C3", "FFFFFF", [CUTE, SPORTY], ["new"]), ("2A2A36", "9AA0B4", [COOL, SPORTY], []),
                 ("FFE08A", "FFFFFF", [FRESH, CASUAL], [])) +
        variants("coat_blazer", ("2A2A36", "F2D27A", [ELEGANT, COOL], []), ("E48AA8", "FFFFFF", [ELEGANT, SWEET], []),
                 ("2F4E8C", "F2D27A", [ROYAL, ELEGANT], [])) +
        variants("coat_bolero", ("FFFFFF", "F2A7C3", [SWEET, CUTE], []), ("2A2238", "B0304A", [GOTHIC, ELEGANT], []),
                 ("F2C84A", "FFFFFF", [PARTY, ROYAL], [])) +
        variants("coat_poncho", ("E0B040", "E0554E", [CASUAL, FRESH], []), ("B9A6F0", "FFFFFF", [CUTE, SWEET], []),
                 ("2A2A36", "B0304A", [GOTHIC, CASUAL], [])) +
        variants("coat_raincoat", ("FFD36E", "2A2A36", [FRESH, CUTE], []), ("6CC0A8", "FFFFFF", [FRESH, SPORTY], []),
                 ("F27CA8", "FFFFFF", [CUTE, PARTY], [])) +
        variants("coat_denim", ("6C8EE0", "F2D27A", [CASUAL, COOL], []), ("F2F0E8", "9AA0B4", [CASUAL, FRESH], []),
                 ("2A2A36", "E0554E", [PARTY, COOL], [])) +
        variants("coat_cape", ("F2F2F8", "8FB8F0", [ROYAL, PARTY], ["rare1"]),)),
    TROSERS: (
        variants("pants_flare", ("6C8EE0", "3E5E98", [PARTY, CASUAL], ["new"]), ("F2A03A", "FFFFFF", [PARTY, FRESH], []),
                 ("2A2A36", "B0304A", [GOTHIC, PARTY], [])) +
        variants("pants_cargo", ("8A8A5C", "5A5A3C", [COOL, SPORTY], []), ("D8B68A", "8A6A44", [CASUAL, SPORTY], []),
                 ("2A2A36", "6A6A80", [COOL, GOTHIC], [])) +
        variants("pants_capri", ("FFFFFF", "8FD3F4", [FRESH, CASUAL], []), ("F2A7C3", "FFFFFF", [CUTE, SWEET], []),
                 ("FFE08A", "FFFFFF", [FRESH, CUTE], [])) +
        variants("pants_culotte", ("FFF4E0", "E0554E", [SWEET, CUTE], []), ("2F4E8C", "FFFFFF", [ELEGANT, FRESH], []),
                 ("B9A6F0", "FFFFFF", [CUTE, ELEGANT], [])) +
        variants("pants_suit", ("2A2A36", "D0D8E8", [ELEGANT, COOL], []), ("F2F0E8", "C8B090", [ELEGANT, ROYAL], []),
                 ("8A3CB0", "F2D27A", [ROYAL, PARTY], ["rare1"])) +
        variants("pants_jeans", ("E0E8F8", "9AAFC8", [FRESH, CASUAL], []), ("2A2A36", "F27CA8", [GOTHIC, SPORTY], []))),
    SKIRT: (
        variants("skirt_mini", ("2A2A36", "B0304A", [GOTHIC, COOL], []), ("F27CA8", "FFFFFF", [PARTY, CUTE], ["new"]),
                 ("FFFFFF", "6C8EE0", [SPORTY, CASUAL], [])) +
        variants("skirt_mermaid", ("2A2238", "F2C84A", [ELEGANT, PARTY], []), ("6CC0A8", "BDEBF2", [ROYAL, ELEGANT], []),
                 ("B0304A", "F2D27A", [ROYAL, GOTHIC], [])) +
        variants("skirt_wrap", ("D8B68A", "8A6A44", [CASUAL, ELEGANT], []), ("E0554E", "F2D27A", [FRESH, PARTY], []),
                 ("6FB386", "FFFFFF", [FRESH, SPORTY], [])) +
        variants("skirt_bubble", ("F7C6D6", "FFFFFF", [CUTE, SWEET], []), ("B9A6F0", "F2C0F8", [SWEET, ROYAL], []),
                 ("FFE08A", "FFFFFF", [CUTE, FRESH], [])) +
        variants("skirt_denim", ("6C8EE0", "F2D27A", [CASUAL, COOL], []), ("2A2A36", "9AA0B4", [COOL, SPORTY], [])) +
        variants("skirt_plaid", ("2F4E8C", "F2D27A", [CASUAL, ELEGANT], []),) +
        variants("skirt_tiered", ("FFF4E0", "E88FA8", [FRESH, SWEET], []),) +
        variants("skirt_lace", ("FFFFFF", "F2A7C3", [ROYAL, SWEET], []),)),
    DRESS: (
        variants("dress_qipao", ("B0304A", "F2D27A", [ELEGANT, ROYAL], ["new"]), ("8FD3F4", "FFFFFF", [ELEGANT, FRESH], []),
                 ("2A2A36", "E0554E", [GOTHIC, ELEGANT], [])) +
        variants("dress_maxi", ("F2A03A", "FFE08A", [FRESH, CASUAL], []), ("FFFFFF", "8FD3F4", [FRESH, ELEGANT], []),
                 ("8A3CB0", "F2C0F8", [PARTY, ELEGANT], [])) +
        variants("dress_shirt", ("CDE8FF", "2F4E8C", [CASUAL, COOL], []), ("D8B68A", "8A6A44", [CASUAL, ELEGANT], []),
                 ("2A2A36", "F2F2F2", [COOL, SPORTY], [])) +
        variants("dress_pinafore", ("C0403E", "FFFFFF", [CUTE, CASUAL], []), ("2F4E8C", "FFFFFF", [CUTE, FRESH], []),
                 ("2A2238", "F2F2F2", [GOTHIC, SWEET], [])) +
        variants("dress_mermaid", ("2A2238", "F2C84A", [PARTY, ROYAL], ["rare2"]), ("E0554E", "F2D27A", [PARTY, ELEGANT], []),
                 ("6CC0A8", "D0ECF8", [ROYAL, FRESH], [])) +
        variants("dress_ballerina", ("F7C6D6", "FFFFFF", [SWEET, CUTE], []), ("FFFFFF", "D0E0F8", [ROYAL, SWEET], []),
                 ("2A2A36", "8A3CB0", [GOTHIC, PARTY], [])) +
        variants("dress_sporty", ("2A2A36", "F2C84A", [SPORTY, COOL], []),)),
    SOCK: (
        variants("sock_frill", ("FFFFFF", "F2A7C3", [CUTE, SWEET], []), ("FFFFFF", "FFFFFF", [ELEGANT, FRESH], [])) +
        variants("sock_legwarmer", ("F2A7C3", "FFFFFF", [SPORTY, CUTE], ["new"]), ("9AA0B4", "FFFFFF", [CASUAL, COOL], [])) +
        variants("sock_overknee", ("2A2A36", "F2A7C3", [GOTHIC, CUTE], []), ("FFFFFF", "2F4E8C", [CUTE, CASUAL], [])) +
        variants("sock_polka", ("F2626B", "FFFFFF", [PARTY, CUTE], []), ("8FD3F4", "FFFFFF", [FRESH, SWEET], [])) +
        variants("sock_knee", ("2A2A36", "FFFFFF", [COOL, GOTHIC], []),) +
        variants("sock_tights", ("2A2238", "2A2238", [GOTHIC, ELEGANT], []),) +
        variants("sock_stripe", ("2A2238", "B0304A", [GOTHIC, PARTY], []),) +
        variants("sock_ankle", ("F2C0F8", "FFFFFF", [SWEET, PARTY], []),)),
    SHOES: (
        variants("shoe_tallboot", ("2A2A36", "6A6A80", [COOL, GOTHIC], ["new"]), ("8A5A3A", "C8924A", [CASUAL, ELEGANT], []),
                 ("FFFFFF", "F2C84A", [PARTY, ROYAL], [])) +
        variants("shoe_loafer", ("6A4A36", "F2C84A", [CASUAL, ELEGANT], []), ("2A2A36", "FFFFFF", [COOL, CASUAL], [])) +
        variants("shoe_ballet", ("F7C6D6", "F2A7C3", [SWEET, ELEGANT], []), ("FFFFFF", "8FB8F0", [ROYAL, FRESH], []),
                 ("2A2A36", "B0304A", [GOTHIC, ELEGANT], [])) +
        variants("shoe_rain", ("FFD36E", "FFFFFF", [FRESH, CUTE], []), ("6CC0A8", "FFFFFF", [FRESH, SPORTY], [])) +
        variants("shoe_wedge", ("F2D8A0", "8A6A44", [FRESH, CASUAL], []), ("E0554E", "FFFFFF", [PARTY, SWEET], [])) +
        variants("shoe_slipper", ("FFFFFF", "F2A7C3", [CUTE, SWEET], []), ("B9A6F0", "FFFFFF", [CUTE, CASUAL], [])) +
        variants("shoe_combat", ("2A2A36", "B0304A", [GOTHIC, COOL], []), ("8A8A5C", "5A5A3C", [SPORTY, COOL], [])) +
        variants("shoe_sneaker", ("2A2A36", "F2626B", [SPORTY, COOL], []), ("FFE08A", "6FB386", [FRESH, SPORTY], [])) +
        variants("shoe_heel", ("2A2238", "F2C84A", [GOTHIC, ROYAL], []),)),
    FACEDRESS: (
        variants("glasses_cat", ("2A2A36", "", [ELEGANT, COOL], []), ("F27CA8", "", [PARTY, SWEET], [])) +
        [one("glasses_square", "2F4E8C", "", [CASUAL, COOL]), one("glasses_sport", "6CC0A8", "", [SPORTY, FRESH])] +
        [one("blush_soft", "F28AA8", "", [CUTE, SWEET], ["new"]), one("blush_freckles", "C8805A", "", [FRESH, CASUAL]),
         one("makeup_stars", "F2C84A", "", [PARTY, CUTE]), one("makeup_tear", "2A2238", "", [GOTHIC, COOL]),
         one("makeup_shadow", "B9A6F0", "", [ELEGANT, PARTY]), one("makeup_gold", "F2C84A", "", [ROYAL, ELEGANT]),
         one("blush_lines", "F2626B", "", [CUTE, SPORTY])] +
        variants("glasses_round", ("F2A7C3", "", [CUTE, SWEET], []),)),
    HEADDRESS: (
        variants("band_plain", ("2A2A36", "", [ELEGANT, COOL], []), ("F2A7C3", "", [CUTE, SWEET], [])) +
        [one("band_bow", "E0554E", "FFFFFF", [CUTE, PARTY], ["new"]), one("clip_pins", "F2C84A", "", [CASUAL, FRESH]),
         one("clip_pearls", "FFFFFF", "", [ELEGANT, ROYAL]), one("band_sport", "FFFFFF", "E0554E", [SPORTY, CASUAL])] +
        variants("clip_ribbon", ("2A2238", "B0304A", [GOTHIC, SWEET], []), ("FFFFFF", "F2A7C3", [SWEET, ROYAL], [])) +
        [one("crown_flowers", "F2A7C3", "FFE08A", [FRESH, SWEET]), one("hat_bunny", "FFFFFF", "F2A7C3", [CUTE, PARTY])] +
        variants("hat_beanie", ("6C8EE0", "FFFFFF", [CASUAL, COOL], []), ("E0554E", "FFFFFF", [SPORTY, CUTE], [])) +
        variants("hat_sunhat", ("FFF4E0", "F2A7C3", [ELEGANT, FRESH], []), ("2A2238", "B0304A", [GOTHIC, ELEGANT], [])) +
        variants("hat_beret", ("2A2A36", "", [COOL, ELEGANT], []),) +
        variants("hat_straw", ("F2D8A0", "6C8EE0", [FRESH, SPORTY], []),)),
    PACKAGE: (
        [one("bag_basket", "D8B68A", "E0554E", [FRESH, CASUAL]), one("bag_purse", "B9A6F0", "F2C84A", [ELEGANT, SWEET]),
         one("bag_star", "F2C84A", "FFFFFF", [PARTY, CUTE]), one("bag_bucket", "2A2A36", "D0D8E8", [COOL, CASUAL])] +
        [one("glove_short", "FFFFFF", "", [ELEGANT, SWEET], ["new"]), one("glove_lace", "2A2238", "", [GOTHIC, ELEGANT]),
         one("glove_opera", "FFFFFF", "", [ROYAL, ELEGANT]), one("glove_mitten", "E0554E", "FFFFFF", [CUTE, CASUAL]),
         one("glove_sport", "2A2A36", "6CC0A8", [SPORTY, COOL])] +
        variants("bag_tote", ("6FB386", "FFFFFF", [FRESH, SPORTY], []),)),
    WING: (
        [one("wing_leaf", "9AD3A8", "6FB386", [FRESH, CUTE]), one("wing_crystal", "D0ECF8", "FFFFFF", [ROYAL, COOL]),
         one("wing_bee", "FFE08A", "2A2A36", [CUTE, SWEET], ["new"])] +
        variants("wing_fairy", ("F2C0F8", "FFE08A", [SWEET, PARTY], []),) +
        variants("wing_butterfly", ("8FD3F4", "2F4E8C", [FRESH, ELEGANT], []), ("2A2238", "B0304A", [GOTHIC, ROYAL], [])) +
        variants("wing_bat", ("B0304A", "2A2238", [GOTHIC, COOL], []),) +
        variants("wing_heart", ("F2A7C3", "FFFFFF", [SWEET, PARTY], []),)),
    NECK: (
        [one("ear_studs", "9FD4F2", "", [ELEGANT, FRESH]), one("ear_hoops", "F2C84A", "", [COOL, PARTY]),
         one("ear_drops", "8FB8F0", "D0D8E8", [ROYAL, ELEGANT]), one("ear_stars", "F2C84A", "", [CUTE, PARTY], ["new"]),
         one("ear_hearts", "F2626B", "", [CUTE, SWEET]), one("ear_cherries", "E0554E", "6FB386", [SWEET, FRESH]),
         one("ear_crosses", "2A2238", "D0D8E8", [GOTHIC, COOL])] +
        [one("neck_locket", "F2C84A", "F2A7C3", [SWEET, ELEGANT]), one("neck_tie", "2F4E8C", "FFFFFF", [CASUAL, COOL]),
         one("neck_flowers", "F2A7C3", "FFE08A", [FRESH, PARTY])] +
        variants("neck_choker", ("F2A7C3", "FFFFFF", [CUTE, SWEET], []),) +
        variants("neck_pearls", ("F2C0D0", "E0D8E8", [SWEET, ROYAL], []),) +
        variants("neck_scarf", ("E0554E", "FFFFFF", [CASUAL, CUTE], []),) +
        variants("neck_gem", ("D0D8E8", "8A3CB0", [GOTHIC, ROYAL], []),)),
}

# Kinds that share a slot with others but are worn beside them: each has its own sub-slot (items
# of one sub-slot replace each other) and drawing layer, by the drawing's name.
KINDS = [
    # (shape prefix, sub-slot, layer, scoring weight)
    ("clip_", HAIRCLIP_SUB, HAIRCLIP_LAYER, None),   # hair accessories, worn with a hat
    ("band_", HAIRCLIP_SUB, HAIRCLIP_LAYER, None),
    ("blush_", 16, 45, 60),                          # makeup, under glasses
    ("makeup_", 16, 45, 60),
    ("ear_", 19, 52, 60),                            # earrings, over the hair at the ears
    ("glove_", 20, 37, 80),                          # gloves, over sleeves and over a held bag's hand
]
# Boots reach over the trouser hems (a skirt or dress still covers their tops).
BOOT_SHAPES = {"shoe_boot", "shoe_tallboot", "shoe_rain", "shoe_combat"}
BOOT_LAYER = 21

# Skin tones light to dark. The default hair (row 103, the main character's hair) is lighter and
# warmer than the darkest skin, so a face never melts into its hair.
BODY_COLOURS = ["FFE3D3", "F8D0B4", "EDB892", "D79A72", "B07450", "7A4B34"]
HAIR_COLOURS = ["5A3A2A", "2A2226", "B0783F", "C8924A", "F2D27A", "F2F0E8", "E0554E", "F28AA8",
                "B9A6F0", "6C8EE0", "6CC0A8", "A8A8B8", "F2A0D0", "3E4A8C"]
TEXT_COLOURS = ["3A2A3E", "FFFFFF", "E0554E", "F28AA8", "F2A03A", "4E9A5B", "4C7BD9", "8A3CB0"]

# Room catalogue: (category, art, isShow). Element IDs are category-based so they never share a
# name with a clothing item in the item bundles.
ROOM_BG, ROOM_DECO, ROOM_CHAT, ROOM_WORD, ROOM_NOTE = 2, 3, 4, 5, 6
ROOM_BASE = {ROOM_BG: 30000, ROOM_DECO: 31000, ROOM_CHAT: 32000, ROOM_WORD: 33000, ROOM_NOTE: 34000}
ROOM_BACKGROUNDS = ["bg_bedroom", "bg_garden", "bg_beach", "bg_city", "bg_castle", "bg_night",
                    "bg_cafe", "bg_classroom", "bg_forest", "bg_stage", "bg_snow", "bg_candy"]
ROOM_DECORATIONS = ["teddy-bear", "birthday-cake", "tulip", "cherry-blossom", "rose", "sunflower",
                    "balloon", "wrapped-gift", "lollipop", "candy", "butterfly", "rainbow",
                    "crescent-moon", "sun-with-face", "glowing-star", "sparkles", "heart-with-ribbon",
                    "sparkling-heart", "musical-notes", "cat-face", "dog-face", "rabbit-face",
                    "unicorn", "crown", "gem-stone", "ribbon", "camera", "party-popper",
                    "shortcake", "cupcake", "doughnut", "teacup-without-handle", "potted-plant",
                    "four-leaf-clover", "cloud"]
ROOM_BUBBLES = [("bubble_round", "FFFFFF", (40, 40, 60, 40)),
                ("bubble_cloud", "FFFFFF", (50, 50, 70, 50)),
                ("bubble_heart", "FFE0EA", (70, 70, 80, 60)),
                ("bubble_rect", "FFF6D8", (36, 36, 56, 36)),
                ("bubble_spiky", "FFF2A0", (70, 70, 70, 70)),
                ("bubble_think", "E8F0FF", (50, 50, 80, 44))]
ROOM_WORDS = [("word_hello", "Hello!"), ("word_love", "Love"), ("word_wow", "Wow!"),
              ("word_cute", "So cute"), ("word_party", "Party!"), ("word_yay", "Yay!")]
ROOM_NOTES = [("note_pink", "FFD6E2"), ("note_yellow", "FFF2A8"), ("note_blue", "D2E6FF"),
              ("note_green", "D6F2DC"), ("note_lined", "FFFFFF")]

ROOM_MENU = [(1, "roombody", ("Friends", "角色", "角色")), (2, "roombg", ("Backgrounds", "背景", "背景")),
             (3, "roomdecorate", ("Stickers", "贴纸", "貼紙")), (4, "roomchat", ("Bubbles", "对话框", "對話框")),
             (5, "roomword", ("Words", "文字", "文字")), (6, "roomnote", ("Notes", "便签", "便籤"))]

# Suits: (name, [(slot, index in that slot's catalogue)...]) for dress suits, worn in this order.
DRESS_SUITS = [
    (("Spring Picnic", "春日野餐", "春日野餐"), [(BACKHAIR, 0), (FRONTHAIR, 1), (DRESS, 0), (SOCK, 0), (SHOES, 5), (HEADDRESS, 4), (PACKAGE, 0)]),
    (("Little Princess", "小公主", "小公主"), [(BACKHAIR, 8), (FRONTHAIR, 9), (DRESS, 1), (SOCK, 6), (SHOES, 3), (HEADDRESS, 2), (NECK, 0), (WING, 0)]),
    (("Midnight Doll", "午夜人偶", "午夜人偶"), [(BACKHAIR, 9), (FRONTHAIR, 8), (DRESS, 2), (SOCK, 2), (SHOES, 4), (HEADDRESS, 3), (NECK, 1), (WING, 1)]),
    (("Sailor Day", "水手日", "水手日"), [(BACKHAIR, 2), (FRONTHAIR, 0), (WAISTCOAT, 3), (SKIRT, 1), (SOCK, 1), (SHOES, 1), (HEADDRESS, 6)]),
    (("Street Cool", "街头酷女孩", "街頭酷女孩"), [(BACKHAIR, 6), (FRONTHAIR, 5), (WAISTCOAT, 10), (COAT, 4), (TROSERS, 0), (SHOES, 2), (FACEDRESS, 2)]),
    (("Sweet Café", "甜心咖啡馆", "甜心咖啡館"), [(BACKHAIR, 12), (FRONTHAIR, 3), (DRESS, 6), (SOCK, 5), (SHOES, 1), (HEADDRESS, 7), (PACKAGE, 1)]),
    (("Game Day", "运动日", "運動日"), [(BACKHAIR, 3), (FRONTHAIR, 10), (WAISTCOAT, 7), (COAT, 6), (TROSERS, 3), (SHOES, 0), (PACKAGE, 5), (NECK, 6)]),
    (("Garden Fairy", "花园精灵", "花園精靈"), [(BACKHAIR, 0), (FRONTHAIR, 11), (DRESS, 13), (SHOES, 5), (HEADDRESS, 7), (WING, 2)]),
    (("Party Star", "派对明星", "派對明星"), [(BACKHAIR, 4), (FRONTHAIR, 4), (DRESS, 3), (SOCK, 4), (SHOES, 9), (FACEDRESS, 3), (PACKAGE, 2), (NECK, 5)]),
    (("Royal Ball", "皇家舞会", "皇家舞會"), [(BACKHAIR, 8), (FRONTHAIR, 6), (DRESS, 10), (SHOES, 3), (HEADDRESS, 9), (NECK, 0), (COAT, 3)]),
    (("Cosy Autumn", "温暖秋日", "溫暖秋日"), [(BACKHAIR, 7), (FRONTHAIR, 2), (WAISTCOAT, 4), (COAT, 2), (SKIRT, 7), (SOCK, 1), (SHOES, 2)]),
]
# Room suits: (name, [indices of decorations]); their cells stay hidden until a room suit lists them.
ROOM_SUITS = [
    (("Tea Party Set", "下午茶套装", "下午茶套裝"), [28, 29, 30, 31]),
    (("Night Sky Set", "星空套装", "星空套裝"), [12, 14, 15, 34]),
    (("Pet Friends Set", "萌宠套装", "萌寵套裝"), [19, 20, 21, 22]),
]
HIDDEN_DECORATIONS = {28, 29, 30, 31, 12, 14, 15, 34, 19, 20, 21, 22}


# The game's rules name a few items by fixed IDs: the bare default character (front hair, back hair,
# eyes, brows, mouth) and the plain body the reward mannequin always wears. The first item of those
# slots carries that ID instead of the slot x 1000 + n scheme.
FIXED_IDS = {(BODY, 1): 4011, (FRONTHAIR, 1): 40213, (BACKHAIR, 1): 40315, (EYE, 1): 4045, (BROW, 1): 4052,
             (MOUTH, 1): 4061}


def item_id(slot, n):
    return FIXED_IDS.get((slot, n), slot * 1000 + n)


def labels_of(labels, index):
    """Scores for the item's two labels (strong first) and its score for other labels."""
    if not labels:
        return [0], [], 0
    strong = 300 + (index * 37) % 120
    return labels, [strong, strong // 2], 40 + (index * 13) % 30


def kind_of(slot, shape, flags):
    """Sub-slot, drawing layer and scoring weight of an item, by its slot and drawing."""
    sub, layer, weight = SUB[slot], LAYER[slot], WEIGHT.get(slot, 0)
    if "clip" in flags:
        sub, layer = HAIRCLIP_SUB, HAIRCLIP_LAYER
    for prefix, kind_sub, kind_layer, kind_weight in KINDS:
        if shape.startswith(prefix):
            sub, layer = kind_sub, kind_layer
            weight = kind_weight if kind_weight is not None else weight
    if slot == SHOES and shape in BOOT_SHAPES:
        layer = BOOT_LAYER
    return sub, layer, weight


def numbered(slot):
    """(n, entry) for every item of a slot: the first series from 1, the second from SECOND_SERIES."""
    first = list(enumerate(CATALOGUE[slot], start=1))
    assert len(first) < SECOND_SERIES, "the first series of slot %d runs into the second" % slot
    return first + list(enumerate(MORE.get(slot, []), start=SECOND_SERIES))


def build_items():
    items, art = [], {}
    for slot in range(1, 19):
        for n, (shape, main, accent, labels, flags) in numbered(slot):
            iid = item_id(slot, n)
            assert all(isinstance(label, int) for label in labels), "item %d: labels %r" % (iid, labels)
            typeIds, strengths, other = labels_of(labels, iid)
            sub, layer, weight = kind_of(slot, shape, flags)
            anim, frames = 0, 0
            for f in flags:
                if f.startswith("anim_"):
                    anim = 1 if f[5] == "r" else 2
                    frames = int(f[6:])
            rare = 0
            for f in flags:
                if f.startswith("rare"):
                    rare = int(f[4:])
            plot = 0
            for f in flags:
                if f.startswith("plot"):
                    plot = int(f[4:])
            show_store, unlock = 0, False
            if "ads" in flags:
                unlock = True
            if "coin" in flags:
                show_store = 1
            if "shop" in flags:
                show_store = 2
            record = {"ID": iid, "BigEquipTypeID": slot, "isShowStore": show_store, "SmallEquipType": sub,
                      "layerIndex01": layer, "isNew": "new" in flags, "isUnlock": unlock, "aminType": anim,
                      "num_frames": frames, "typePercentage": weight, "labelNumber": strengths,
                      "labelNumber3": other, "productPrice": 100 + 50 * rare if show_store == 1 else 0,
                      "colorId": n if slot == BODY else 0, "Label": {"typeId": typeIds}, "isRare": rare,
                      "appearPlot": plot}
            items.append(record)
            art[str(iid)] = {"shape": shape, "slot": slot, "main": main, "accent": accent}
        if slot != BODY:
            # The slot's delete cell: an ordinary record, never worn, that empties the slot. It comes
            # after the garments, so the first cell of a column is always something to wear.
            did = item_id(slot, 0)
            items.append({"ID": did, "BigEquipTypeID": slot, "isShowStore": 0, "SmallEquipType": SUB[slot],
                          "layerIndex01": LAYER[slot], "isNew": False, "isUnlock": False, "aminType": 0,
                          "num_frames": 0, "typePercentage": 0, "labelNumber": [], "labelNumber3": 0,
                          "productPrice": 0, "colorId": 0, "Label": {"typeId": [0]}, "isRare": 0,
                          "appearPlot": 0})
            art[str(did)] = {"shape": "delete", "slot": slot}
    return items, art


def write_table(path, rows):
    lines = ["["] + [json.dumps(r, ensure_ascii=False, separators=(",", ":")) + "," for r in rows]
    if rows:
        lines[-1] = lines[-1][:-1]
    with open(path, "w", encoding="utf-8") as f:
        f.write("\n".join(lines) + "\n]")


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else "content"
    table = os.path.join(out, "Table")
    texts = {}

    def text(tid, triple):
        texts[str(tid)] = {"en": triple[0], "zh_cn": triple[1], "zh_tw": triple[2]}
        return tid

    items, art = build_items()
    write_table(os.path.join(table, "deploy_dressup.json"), items)

    filepath = []
    for slot in range(1, 19):
        filepath.append({"ID": slot, "path": "Dress/" + SLOT_KEY[slot], "DeleteID": 0 if slot == BODY else item_id(slot, 0),
                         "picName": SLOT_KEY[slot], "languageId": text(24000 + slot, SLOT_CAPTION[slot])})
    write_table(os.path.join(table, "filepath.json"), filepath)

    vertical = []
    for i, (rid, icon, slots, caption) in enumerate(VERTICAL_MENU):
        icon = icon or SLOT_KEY[slots[0]]
        vertical.append({"ID": rid, "typePath": "Dress/" + icon, "group": {"typeId": slots}, "picName": icon,
                         "languageId": text(24031 + i, caption)})
    write_table(os.path.join(table, "verticalfilepath.json"), vertical)

    colours, cid = [], 1
    for c in BODY_COLOURS:
        colours.append({"ID": cid, "type": 1, "colorLabel": c}); cid += 1
    cid = 101
    for c in HAIR_COLOURS:
        colours.append({"ID": cid, "type": 0, "colorLabel": c}); cid += 1
    cid = 201
    for c in TEXT_COLOURS:
        colours.append({"ID": cid, "type": 2, "colorLabel": c}); cid += 1
    write_table(os.path.join(table, "total_color.json"), colours)

    room, chat, room_art = [], [], {}

    def add_room(cat, n, shape, hidden=False, **extra):
        rid = ROOM_BASE[cat] + n
        room.append({"ID": rid, "categoryId": cat, "isShow": hidden, "isNew": n <= 2, "isUnlock": False,
                     "productPrice": 0})
        room_art[str(rid)] = dict(shape=shape, category=cat, **extra)
        return rid

    for n, shape in enumerate(ROOM_BACKGROUNDS, 1):
        add_room(ROOM_BG, n, shape)
    deco_ids = []
    for n, icon in enumerate(ROOM_DECORATIONS, 1):
        deco_ids.append(add_room(ROOM_DECO, n, "icon", hidden=(n - 1) in HIDDEN_DECORATIONS, icon=icon))
    for n, (shape, colour, (left, right, bottom, top)) in enumerate(ROOM_BUBBLES, 1):
        rid = add_room(ROOM_CHAT, n, shape, main=colour)
        chat.append({"ID": rid, "left": left, "right": right, "bottom": bottom, "top": top})
    for n, (shape, word) in enumerate(ROOM_WORDS, 1):
        add_room(ROOM_WORD, n, shape, word=word)
    for n, (shape, colour) in enumerate(ROOM_NOTES, 1):
        add_room(ROOM_NOTE, n, shape, main=colour)
    write_table(os.path.join(table, "deploy_room.json"), room)
    write_table(os.path.join(table, "deploy_chat.json"), chat)

    roommenu = [{"ID": rid, "path": "Room/" + pic, "DeleteID": 0, "picName": pic, "languageId": text(24051 + i, cap)}
                for i, (rid, pic, cap) in enumerate(ROOM_MENU)]
    write_table(os.path.join(table, "roomfilepath.json"), roommenu)

    # Book entries: suits (shown in the book), each dress suit's own "Dress" entry, room entries.
    book, suits = [], []
    for i, (name, parts) in enumerate(DRESS_SUITS):
        ids = [item_id(slot, index + 1) for slot, index in parts]
        book.append({"ID": 1 + i, "isSuit": 0, "group": {"suitId": ids}, "AdvUnlockNum": [0, 1, 2, 3][i % 4]})
    for i, (name, parts) in enumerate(DRESS_SUITS[:8]):
        # A dress suit row names its own "Dress" book entry and the suit entries it grants.
        book.append({"ID": 101 + i, "isSuit": 1, "group": {"suitId": [1 + i]}, "AdvUnlockNum": 0})
        suits.append({"ID": 101 + i, "namelang": text(25001 + i, name), "isNew": i < 2, "group": {"suitId": [1 + i]}})
    for i, (name, decos) in enumerate(ROOM_SUITS):
        book.append({"ID": 201 + i, "isSuit": 2, "group": {"suitId": [deco_ids[d] for d in decos]}, "AdvUnlockNum": 0})
        suits.append({"ID": 201 + i, "namelang": text(25021 + i, name), "isNew": False, "group": {"suitId": [201 + i]}})
    for i, (name, parts) in enumerate(DRESS_SUITS[8:], start=8):
        # Suits that only the book offers (unlocked by watching advertisements).
        text(25001 + i, name)
    # Dress suit rows for the remaining book entries keep them locked: they are not listed.
    write_table(os.path.join(table, "deploy_book.json"), book)
    write_table(os.path.join(table, "deploy_shopsuit.json"), suits)

    with open(os.path.join(out, "texts", "wardrobe.json"), "w", encoding="utf-8") as f:
        json.dump(texts, f, ensure_ascii=False, indent=1, sort_keys=True)
        f.write("\n")
    with open(os.path.join(out, "art", "wardrobe_art.json"), "w", encoding="utf-8") as f:
        json.dump({"items": art, "room": room_art,
                   "suits": {str(1 + i): [item_id(s, x + 1) for s, x in parts] for i, (_, parts) in enumerate(DRESS_SUITS)}},
                  f, ensure_ascii=False, indent=0, sort_keys=True)
        f.write("\n")
    counts = {}
    for it in items:
        counts[it["BigEquipTypeID"]] = counts.get(it["BigEquipTypeID"], 0) + 1
    print("items:", len(items), counts)


if __name__ == "__main__":
    main()
