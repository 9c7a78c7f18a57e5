"""Which layers make each portrait, back to front.

Everyone is drawn facing right; the men are mirrored, so that neighbours in the
strip face each other.
"""


def use(layers):
    return "".join(f'<use href="#{layer}"/>' for layer in layers.split())


def placed(body, x=0, y=0, turn=0, wide=1, tall=1, pivot=(256, 420)):
    """Moves a drawing, turning and scaling it about a pivot: the neck by default."""
    px, py = pivot
    return (
        f'<g transform="translate({px + x} {py + y}) rotate({turn}) '
        f'scale({wide} {tall}) translate({-px} {-py})">{body}</g>'
    )


def holding(item, sleeve="cuff", skin="#fff", turn=5):
    hand = use(f"palm {sleeve} {item} fingers {'' if item == 'kit' else 'thumb'}")
    return f'<g color="{skin}" transform="translate(408 562) rotate({turn}) scale(1.08)">{hand}</g>'


def gloved(item):
    return holding(item, skin="#999", turn=3)


def body(layers, broad):
    return placed(use(layers), wide=broad, pivot=(250, 420))


def rita(eyes, brows, mouth, dress, turn=0, marks="", item=""):
    def head(layers):
        return placed(use(layers), y=14, turn=turn)

    face = f"rita-face {marks} rita-{eyes} rita-brows-{brows} rita-{mouth} rita-hair"
    if dress == HER_SLIME:
        face += " hair-slime"
    broad = 0.98 if dress == TOWEL else 1.08
    return with_item(head("rita-back") + body(dress, broad) + head(face), item)


def alice(eyes, brows, mouth, dress, turn=0, marks=""):
    def head(layers):
        return placed(use(layers), y=14, turn=turn, pivot=(256, 340))

    face = f"alice-face {marks} alice-{eyes} alice-brows-{brows} alice-{mouth} alice-hair"
    return head("alice-back") + body(dress, 1.08) + head(face)


def michael(eyes, brows, mouth, dress, turn=0, item=""):
    face = f"michael-face michael-{eyes} michael-brows-{brows} michael-{mouth} michael-hair"
    if dress == HIS_SLIME:
        face += " hair-slime"
    head = placed(use(face), x=2, y=4, turn=turn, wide=0.98, tall=0.94)
    return mirrored(with_item(placed(body(dress, 1.2), y=-10, tall=1.05) + head, item))


def boris_head(brows, mouth, turn=0):
    face = f"boris-face boris-eyes boris-hair boris-brows-{brows} boris-{mouth} boris-moustache"
    return placed(use(face), y=-4, turn=turn, wide=0.99, tall=0.93)


def rita_head(eyes, brows, mouth):
    return use(f"rita-back rita-face rita-{eyes} rita-brows-{brows} rita-{mouth} rita-hair")


def suited(head):
    inside = placed(head, x=8, y=-4, wide=0.9, tall=0.9)
    return body("suit", 1.1) + use("helmet-back") + inside + use("helmet")


def with_item(figure, item):
    """The figure steps aside to make room for what it holds."""
    return placed(figure, x=-22) + item if item else figure


def mirrored(figure):
    return placed(figure, wide=-1)


def backdrop(name):
    """What lies behind the figure in the enlarged view."""
    if name in ("spr_an", "spr_f1_1_5"):
        return use("open-space")
    return use("crater" if name.startswith(("spr_m2_1", "spr_m2_5")) else "porthole")


HER_UNIFORM = "collar-back shoulders uniform"
HIS_UNIFORM = "collar-back thick-neck uniform"
HER_SLIME = HER_UNIFORM + " slime"
HIS_SLIME = HIS_UNIFORM + " slime"
TOWEL = "shoulders droplets towel"

PORTRAITS = {
    "spr_an": use("probe"),
    "spr_f1_0": rita("eyes-wide", "worried", "gasp", HER_SLIME, -4, "smudge"),
    "spr_f1_1": suited(rita_head("eyes", "worried", "firm")),
    "spr_f1_1_1": with_item(suited(rita_head("eyes", "set", "firm")), gloved("knife")),
    "spr_f1_1_5": use("jet-pack")
    + placed(suited(rita_head("eyes-wide", "set", "smirk")), y=10, wide=0.92, tall=0.94)
    + gloved("control-stick"),
    "spr_f1_2": rita("eyes", "wry", "smirk", HER_UNIFORM, -4),
    "spr_f1_2_1": rita("eyes", "set", "firm", HER_UNIFORM, 3, item=holding("knife")),
    "spr_f1_2_2": rita("eyes", "worried", "firm", HER_UNIFORM, -2, item=holding("kit")),
    "spr_f1_3": rita("eyes", "wry", "firm", TOWEL, 3),
    "spr_f1_3_1": rita("eyes-wide", "set", "gasp", TOWEL, 2, item=holding("knife", "")),
    "spr_f1_3_2": rita("eyes-wide", "worried", "firm", TOWEL, -3, item=holding("kit", "")),
    "spr_f2_2": alice("eyes", "calm", "smile", HER_UNIFORM, -4),
    "spr_f2_4": use("cocoon-back")
    + placed(alice("eyes-shut", "worried", "breath", "shoulders", 7), y=-6, wide=0.92, tall=0.92)
    + use("cocoon"),
    "spr_f2_6": use("symbiont-back")
    + alice("eyes-other", "calm", "smile", "shoulders symbiont", 0, "veins"),
    "spr_f2_7": alice("eyes", "worried", "breath", HER_UNIFORM + " tears", 6, "alice-sickness"),
    "spr_m1_0": michael("eyes-wide", "worried", "grim", HIS_SLIME, -3),
    "spr_m1_0_0": michael("eyes", "set", "teeth", HIS_SLIME, 2, holding("wrench")),
    "spr_m1_0_1": michael("eyes-wide", "set", "teeth", HIS_SLIME, 4, holding("knife")),
    "spr_m1_2": michael("eyes", "doubt", "grim", HIS_UNIFORM, -2),
    "spr_m1_2_0": michael("eyes", "set", "grim", HIS_UNIFORM, -3, holding("wrench")),
    "spr_m1_2_1": michael("eyes", "worried", "grim", HIS_UNIFORM, 4, holding("knife")),
    "spr_m1_2_2": michael("eyes-wide", "worried", "teeth", HIS_UNIFORM, 1, holding("kit")),
    "spr_m2_1": mirrored(suited(boris_head("set", "firm"))),
    "spr_m2_1_3": mirrored(with_item(suited(boris_head("set", "firm", 3)), gloved("auger"))),
    "spr_m2_1_4": mirrored(
        with_item(suited(boris_head("set", "firm", -3)) + use("rope"), gloved("pick"))
    ),
    "spr_m2_2": mirrored(
        placed(body(HIS_UNIFORM + " rank", 1.3), y=-20, tall=1.1) + boris_head("set", "firm", -2)
    ),
    "spr_m2_5": mirrored(
        body("suit-ring-back", 1.12)
        + use("thick-neck")
        + body("suit", 1.12)
        + placed(boris_head("worried", "gasp", 3), y=14)
    ),
}
