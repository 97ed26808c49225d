#!/usr/bin/env python3
"""Lays out restaurants 2 to 5 from restaurant 1's scene.

Each later restaurant keeps restaurant 1's floor plan (three zones, the same block groups, bins, producers, cleaners,
toilets, VIP tables, decorations and taxi stop) and gets its own main and second food, its own colours, buy costs
scaled by its income multiplier (buy points, VIP-table upgrades, the investor's reward), and saved-object names with
its own prefix (R2_, R3_, ...), so that no saved key is shared between restaurants. It also writes the item and dish
templates of the foods restaurant 1 does not serve, spreads each restaurant's stars over its blocks and copies
restaurant 1 into its tutorial scene (Restaurant1Tutorial), which a new player opens in its place, adding the guided
first session there.

Restaurant1.json is authored (its stars and reward spots were fitted once and are kept by hand since); it is only
read. Everything this script writes is generated: never edit it by hand, the content check fails on any difference.

Run from the repository root after changing Restaurant1.json:  python3 scripts/make_restaurants.py
"""
import copy
import json
import re

SCENES = "content/scenes/"
TEMPLATES = "content/templates/"

# Per restaurant: its main food (in place of restaurant 1's burgers), its second food (in place of coffee), the
# income multiplier its costs are scaled by, and its ground colours by zone.
RESTAURANTS = {
    2: dict(main=("Fish", "Fish", "fish", "fish"), second=None, multiplier=5,
            grounds=["#d8e9f0", "#cfe3ea", "#c5dde5"], accent="#4f9fd1"),
    3: dict(main=("Pizza", "Pizza", "pizza", "pizzas"), second=None, multiplier=20,
            grounds=["#f2e2cf", "#ecd9c2", "#e6d0b6"], accent="#d1553b"),
    4: dict(main=("Coffee", "Coffe", "coffee", "coffee"), second=("Donut", "ExtraFoodDonut", "donut", "donuts"),
            multiplier=100, grounds=["#eadfd6", "#e2d5ca", "#dacbbe"], accent="#8d6e63"),
    5: dict(main=("Chicken", "Chicken", "chicken", "chicken"), second=None, multiplier=500,
            grounds=["#f3ecc9", "#eee4b8", "#e8dca8"], accent="#e0a526"),
}

# The templates of each food: (item template, its visual colour), (dish template, its visual colour).
FOOD_TEMPLATES = {
    "Fish": (("FishItem", "#4fc3f7"), ("FishDish", "#81d4fa")),
    "Pizza": (("PizzaItem", "#ff7043"), ("PizzaDish", "#ffab91")),
    "Chicken": (("ChickenItem", "#ffb74d"), ("ChickenDish", "#ffcc80")),
    "Donut": (("DonutItem", "#f06292"), ("DonutDish", "#f48fb1")),
    "Coffee": (("CoffeeItem", None), ("CoffeeDish", None)),
}
SERVICE_OF = {"Fish": "Fish", "Pizza": "Pizza", "Chicken": "Chicken", "Donut": "ExtraFoodDonut"}


def write_food_templates():
    for food, ((item, item_colour), (dish, dish_colour)) in FOOD_TEMPLATES.items():
        if item_colour is None:
            continue
        with open(TEMPLATES + item + ".json", "w") as f:
            json.dump({"name": item,
                       "visual": {"shape": "box", "size": [0.4, 0.2, 0.4], "color": item_colour, "order": 4,
                                  "picture": food.lower()},
                       "components": [{"type": "Item", "serviceType": SERVICE_OF[food]}]}, f, indent=2)
            f.write("\n")
        with open(TEMPLATES + dish + ".json", "w") as f:
            json.dump({"name": dish,
                       "visual": {"shape": "circle", "size": [0.5, 0.1, 0.5], "color": dish_colour, "order": 3,
                                  "picture": food.lower()}},
                      f, indent=2)
            f.write("\n")


def make(n, layout, source):
    main_food, main_service, main_word, main_plural = layout["main"]
    food_map = {"Burger": main_food}
    service_map = {"Hamber": main_service}
    prefab_map = {"BurgerItem": FOOD_TEMPLATES[main_food][0][0], "BurgerDish": FOOD_TEMPLATES[main_food][1][0]}
    # The upgrade label of the second food's machine reports under that machine's name.
    event_map = {}
    words = [("burgers", main_plural), ("burger", main_word), ("Burger", main_word.capitalize())]
    if layout["second"] is not None:
        second_food, second_service, second_word, second_plural = layout["second"]
        food_map.update({"McCoffee": second_food, "Coffee": second_food})
        service_map["Coffe"] = second_service
        prefab_map.update({"CoffeeItem": FOOD_TEMPLATES[second_food][0][0],
                           "CoffeeDish": FOOD_TEMPLATES[second_food][1][0]})
        words += [("coffee machine", second_word + " oven"), ("coffee", second_word), ("Coffee", second_word.capitalize())]
        event_map["CoffeeMachineUpgrade"] = second_food + "MachineUpgrade"
    # Pictures of restaurant 1's foods become this restaurant's.
    picture_map = {"burger": main_word}
    if layout["second"] is not None:
        picture_map["coffee"] = layout["second"][2]
    word_re = re.compile("|".join(re.escape(w) for w, _ in words))
    word_of = dict(words)

    def relabel(text):
        return word_re.sub(lambda m: word_of[m.group(0)], text)

    def walk(value, key=None):
        if isinstance(value, dict):
            out = {}
            for k, v in value.items():
                if k in ("cost", "rewardAmount") and isinstance(v, (int, float)):
                    out[k] = int(v) * layout["multiplier"]
                elif k == "upgradeCosts" and isinstance(v, list):
                    out[k] = [int(c) * layout["multiplier"] for c in v]
                else:
                    out[k] = walk(v, k)
            return out
        if isinstance(value, list):
            return [walk(v, key) for v in value]
        if isinstance(value, str):
            text = value.replace("R1_", "R%d_" % n)
            if key in ("foodType", "foodTypes"):
                return food_map.get(text, text)
            if key == "serviceType":
                return service_map.get(text, text)
            if key == "prefab":
                return prefab_map.get(text, text)
            if key == "label":
                return relabel(text)
            if key == "picture":
                return picture_map.get(text, text)
            if key == "eventName":
                return event_map.get(text, text)
            if key == "restaurantName":
                return "Restaurant%d" % n
            return text
        return value

    scene = walk(copy.deepcopy(source))
    for top in scene["objects"]:
        if top.get("name") == "Zones":
            for zone, colour in zip(top["children"], layout["grounds"]):
                for child in zone.get("children", []):
                    if child.get("name") == "Ground" and "visual" in child:
                        child["visual"]["color"] = colour
        if top.get("name") == "PlayerArea":
            for child in top.get("children", []):
                if child.get("name") == "TaxiStop" and "visual" in child:
                    child["visual"]["label"] = "Taxi"
    add_floor_coins(scene)
    scale_free_money_bags(scene, layout["multiplier"])
    set_extra_food_machine(scene, n)
    retarget_warm_copies(scene, prefab_map, n)
    add_opening_cleanup(scene, n)
    fit_stars_to_max_progress(scene, n)
    return scene


# A restaurant reached for the first time is boarded up and littered: the player vacuums its first area (the trash
# strewn over zone 1), coins burst out now and then, and once clean the boards are knocked away and its cash desk is
# offered. Restaurant 1 opens clean (its clean-up is marked as done in memory), so its later restaurants replace that
# with a real clean-up of their own. The player holds the clean-up's own vacuum from the start. The trash lies
# between the west wall and the big tables, clear of the pond and the taxi stop.
CLEANUP_TRASH = 60


def add_opening_cleanup(scene, n):
    p = "R%d_" % n
    root = "@%sClosedRestaurant" % p
    vacuum = "@%sCleanUpVacuum" % p
    cleanup = {"type": "CleanProgress", "cleanReward": 200,
               "cleanProgressImage": root + "/ProgressCanvas/Bar/Fill:Image",
               "dirtyStuff": root, "gameProgressLevel": "@HUD/LevelBox",
               "basicZonePosition": "@%sOpeningView" % p,
               "woods": [root + "/Board%d:Rigidbody" % i for i in (1, 2, 3)],
               "poof": root + "/Poof:ParticleSystem",
               "starFX": "@%sCleanUpEffects/Stars:ParticleSystem" % p,
               "poofs": ["@%sCleanUpEffects/OpenPoof:ParticleSystem" % p],
               "dirtyPlane": "@%sCleanUpFloor/DirtPlane" % p,
               "allTrashParent": "@%sCleanUpFloor" % p,
               "moneyRewardParent": "@%sCleanUpCoins" % p,
               "firstBlock": "@Zones/Zone1/%sCashDesk:Block" % p,
               "cashDesk": "@Zones/Zone1/%sCashDesk" % p,
               "moneyPrefab": "CollectableCoin", "jumpPower": 3, "x": 2.5, "duration": 0.6,
               "trashParent": "@%sCleanUpFloor/Trash:TrashBuilder" % p}
    for top in scene["objects"]:
        if top.get("name") == p + "OpeningCleanUp":
            top["components"] = [cleanup]
        if top.get("name") == "Player":
            stack = top.setdefault("childOverrides", {}).setdefault("BackStack", {}).setdefault("fields", {})
            stack.setdefault("StackManager", {}).update({
                "vacuumObi": vacuum + "/Hose", "vacuumObject": vacuum + "/Hose/Head",
                "vacuumObiOriginalParent": vacuum, "magnet": vacuum + "/Hose/Head:SphereCollider"})
    boards = [{"name": "Board%d" % i, "position": [x, 0.9, -7.9],
               "visual": {"shape": "box", "size": [2.2, 0.3, 0.12], "color": "#8d6e63", "label": "", "order": 7},
               "components": [{"type": "Rigidbody", "isKinematic": True}]} for i, x in ((1, -2.2), (2, 0), (3, 2.2))]
    closed = {"name": p + "ClosedRestaurant", "children": boards + [
        {"name": "Sign", "position": [0, 0.05, -6.8],
         "visual": {"shape": "label", "size": [6, 0.1, 0.6], "color": "#ffffff", "label": "closed: vacuum the trash",
                    "order": 8}},
        {"name": "Poof", "position": [0, 1, -7.9],
         "components": [{"type": "ParticleSystem", "playOnAwake": False, "loop": False, "duration": 1.0}]},
        {"name": "ProgressCanvas", "components": [
            {"type": "UIRect", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0], "anchoredPosition": [0, 0]},
            {"type": "Canvas", "renderMode": "ScreenSpace", "referenceResolution": [1080, 1920],
             "matchWidthOrHeight": 0.5, "sortingOrder": 2}],
         "children": [{"name": "Bar", "components": [
             {"type": "UIRect", "anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "pivot": [0.5, 1],
              "anchoredPosition": [0, -160], "sizeDelta": [640, 60]},
             {"type": "Image", "sprite": "rounded", "color": "#37474f", "raycastTarget": False}],
             "children": [
                 {"name": "Fill", "components": [
                     {"type": "UIRect", "anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "pivot": [0.5, 0.5],
                      "anchoredPosition": [0, 0], "sizeDelta": [630, 50]},
                     {"type": "Image", "sprite": "rounded", "color": "#66bb6a", "imageType": "Filled",
                      "fillMethod": "Horizontal", "fillOrigin": "Left", "fillAmount": 0.0, "raycastTarget": False}]},
                 {"name": "Caption", "components": [
                     {"type": "UIRect", "anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "pivot": [0.5, 0.5],
                      "anchoredPosition": [0, 0], "sizeDelta": [630, 50]},
                     {"type": "Text", "text": "Clean up the restaurant", "fontSize": 32, "color": "#ffffff",
                      "bold": True, "alignment": "MiddleCenter", "raycastTarget": False, "wrap": False}]}]}]}]}
    floor = {"name": p + "CleanUpFloor", "children": [
        {"name": "DirtPlane", "position": [-2.15, 0.01, 0.5],
         "visual": {"shape": "box", "size": [15.3, 0.02, 10], "color": [0.42, 0.35, 0.25, 0.45], "order": 1},
         "components": [{"type": "MeshRenderer", "materials": [{"name": "Dirt", "color": [0.42, 0.35, 0.25, 0.45]}]}]},
        {"name": "Trash", "components": [{"type": "TrashBuilder", "trashes": ["LooseTrash", "LooseTrashCup"],
                                           "spawnArea": "@%sCleanUpFloor/DirtPlane:MeshRenderer" % p,
                                           "trashCount": CLEANUP_TRASH}]}]}
    effects = {"name": p + "CleanUpEffects", "children": [
        {"name": "Stars", "position": [0, 1, 0],
         "components": [{"type": "ParticleSystem", "playOnAwake": False, "loop": False, "duration": 1.5}]},
        {"name": "OpenPoof", "position": [-6, 1, -3],
         "components": [{"type": "ParticleSystem", "playOnAwake": False, "loop": False, "duration": 1.0}]}]}
    hose_stand = {"name": p + "CleanUpVacuum", "position": [-10.6, 0, -6.5],
                  "visual": {"shape": "box", "size": [0.7, 0.8, 0.7], "color": "#546e7a", "label": "vacuum", "order": 2},
                  "children": [{"name": "Hose", "position": [0, 0.4, 0],
                                "visual": {"shape": "capsule", "size": [0.25, 0.6, 0.25], "color": "#ffca28", "order": 5},
                                "components": [{"type": "VaccumObi", "vacuumObject": vacuum + "/Hose/Head"}],
                                "children": [{"name": "Head", "position": [0, -0.3, 0.5],
                                              "visual": {"shape": "circle", "size": [0.6, 0.1, 0.6], "color": "#263238",
                                                         "order": 6},
                                              "components": [{"type": "SphereCollider", "isTrigger": True,
                                                              "radius": 1.2, "enabled": False},
                                                             {"type": "VacuumMagnet",
                                                              "trashTarget": vacuum + "/Hose/Head"}]}]}]}
    view = {"name": p + "OpeningView", "position": [0, 22, 6], "rotation": [62, 0, 0]}
    scene["objects"] += [closed, floor, effects, hose_stand, view, {"name": p + "CleanUpCoins"}]


# The extra-food machine of the first line. Restaurant 1's soda machine is copied like everything else; from restaurant
# 3 on it makes what that restaurant's customers add to their orders, on the price lists named after that food (soda's
# lists are restaurant 2's, so restaurants 1 and 2 share them).
EXTRA_FOOD = {
    3: dict(producer="FrenchFriesMachine", service="ExtraFoodFrenchFries", item="FrenchFriesItem", colour="#fdd835",
            icon="fries", word="fries", title="Fries"),
    4: dict(producer="DonutMachine", service="ExtraFoodDonut", item="DonutItem", colour=None,
            icon="donut", word="donut", title="Donut"),
    5: dict(producer="SaladMachine", service="ExtraFoodSalad", item="SaladItem", colour="#66bb6a",
            icon="salad", word="salad", title="Salad"),
}


def write_extra_food_templates():
    for layout in EXTRA_FOOD.values():
        if layout["colour"] is None:
            continue  # written with the foods above
        with open(TEMPLATES + layout["item"] + ".json", "w") as f:
            json.dump({"name": layout["item"],
                       "visual": {"shape": "circle", "size": [0.3, 0.4, 0.3], "color": layout["colour"], "order": 4,
                                  "picture": layout["icon"]},
                       "components": [{"type": "Item", "serviceType": layout["service"]}]}, f, indent=2)
            f.write("\n")


def set_extra_food_machine(scene, n):
    layout = EXTRA_FOOD.get(n)
    if layout is None:
        return

    def relabel(value):
        if isinstance(value, dict):
            for k, v in value.items():
                if k in ("label", "text") and isinstance(v, str):
                    value[k] = v.replace("Soda", layout["title"]).replace("soda", layout["word"])
                elif k == "picture" and v == "soda":
                    value[k] = layout["icon"]
                else:
                    relabel(v)
        elif isinstance(value, list):
            for v in value:
                relabel(v)

    def retype(value):
        if isinstance(value, dict):
            if value.get("type") == "GeneralProducerMachine":
                value["producerName"] = layout["producer"]
            if value.get("serviceType") == "ExtraFoodSoda":
                value["serviceType"] = layout["service"]
            for v in value.values():
                retype(v)
        elif isinstance(value, list):
            for v in value:
                retype(v)

    prefix = "R%d_" % n
    for top in scene["objects"]:
        if top.get("name") == "Zones":
            for zone in top["children"]:
                for block in zone.get("children", []):
                    if block.get("name") == prefix + "Z1_SodaMachine":
                        retype(block)
                        relabel(block)
        if top.get("name") == prefix + "SodaMachineCanvas":
            relabel(top)
        if top.get("name") == "GameManager":
            for component in top.get("components", []):
                items = component.get("producerItems")
                if items is None:
                    continue
                # A restaurant whose second food is this extra food already lists its item.
                if any(item["serviceType"] == layout["service"] for item in items):
                    component["producerItems"] = [i for i in items if i["serviceType"] != "ExtraFoodSoda"]
                    continue
                for item in items:
                    if item["serviceType"] == "ExtraFoodSoda":
                        item.update(serviceType=layout["service"], prefab=layout["item"], icon=layout["icon"])


# The copies the scene's pools make at start follow the restaurant's own item and dish templates (its foods, its
# extra food in place of soda); a template named twice gets both counts.
def retarget_warm_copies(scene, prefab_map, n):
    mapping = dict(prefab_map)
    if n in EXTRA_FOOD:
        mapping["SodaItem"] = EXTRA_FOOD[n]["item"]
    for top in scene["objects"]:
        fields = top.get("fields", {}).get("PoolManager") if top.get("template") == "ScenePools" else None
        if not fields or "warmCopyPrefabs" not in fields:
            continue
        counts = {}
        for prefab, count in zip(fields["warmCopyPrefabs"], fields["warmCopyCounts"]):
            target = mapping.get(prefab, prefab)
            counts[target] = counts.get(target, 0) + count
        fields["warmCopyPrefabs"] = list(counts)
        fields["warmCopyCounts"] = list(counts.values())


# A few coin pieces lying near the entrance, for the player's first steps.
FLOOR_COINS = [[-8, 0, -5], [-8.6, 0, -4.2], [8, 0, -3.5]]


def add_floor_coins(scene):
    coins = {"name": "FloorCoins", "children": []}
    for i, position in enumerate(FLOOR_COINS, start=1):
        coins["children"].append({"template": "CollectableCoin", "name": "Coin%d" % i, "position": position})
    scene["objects"].append(coins)


# Free-money bags: a coin bag pays restaurant 1's amount times the restaurant's income multiplier, like its costs; a
# gem bag pays the same gems everywhere.
def scale_free_money_bags(scene, multiplier):
    def walk(o):
        if o.get("template") == "FreeMoneyBag":
            bag = o.setdefault("fields", {}).setdefault("FreeMoney", {})
            if bag.get("rewardType", "Money") == "Money":
                bag["amount"] = int(bag.get("amount", FREE_MONEY_BAG_AMOUNT)) * multiplier
        for child in o.get("children", []):
            walk(child)
    for top in scene["objects"]:
        walk(top)


FREE_MONEY_BAG_AMOUNT = 100  # The template's own amount.


# A restaurant fills at the stars the loader's table gives it (areasMaxProgress) and opens the next one past a share
# of them, so its blocks together must grant that many: the stars are spread evenly over the blocks that grant any
# (upgrade buy points grant none), in scene order, the first ones taking one more where it does not divide.
BLOCK_TEMPLATES = ("TableBlock", "PostBlock", "BigTableBlock")


def max_progress_of(n):
    with open(SCENES + "Loader.json") as f:
        loader = json.load(f)
    for top in loader["objects"]:
        for component in top.get("components", []):
            if component.get("type") == "PlayerPrefsManager":
                return component["areasMaxProgress"][n - 1]
    raise SystemExit("Loader.json has no areasMaxProgress")


def fit_stars_to_max_progress(scene, n):
    blocks = []

    def walk(o):
        if o.get("template") in BLOCK_TEMPLATES:
            block = o.setdefault("fields", {}).setdefault("Block", {})
            if block.get("starRewardCount", 1) > 0 and block.get("effectiveInGameProgress", True):
                blocks.append(block)
        for component in o.get("components", []):
            if (component.get("type") == "Block" and component.get("starRewardCount", 1) > 0
                    and component.get("effectiveInGameProgress", True)):
                blocks.append(component)
        for child in o.get("children", []):
            walk(child)
        for override in o.get("childOverrides", {}).values():
            for child in override.get("children", []):
                walk(child)
    for top in scene["objects"]:
        walk(top)
    total = max_progress_of(n)
    each, extra = divmod(total, len(blocks))
    for i, block in enumerate(blocks):
        block["starRewardCount"] = each + (1 if i < extra else 0)


# Spots at the edges of each zone where the booster service drops its pickups, each opening with its zone.
# Restaurant 1 and its tutorial carry them in their own scenes (run with --reward-spots-for-restaurant-1 to lay them
# out again); the later restaurants get them from restaurant 1, renamed with their own prefix like everything else.
REWARD_SPOTS = [("Zone1", [-9.5, 0, -2], "CashDesk"), ("Zone1", [9.5, 0, -2.5], "CashDesk"),
                ("Zone2", [9.5, 0, 10], "Zone2"), ("Zone3", [9.5, 0, 23], "Zone3")]


def add_reward_spots(scene, block_prefix, name_prefix):
    scene["objects"] = [top for top in scene["objects"] if top.get("name") != "RewardSpots"]
    spots = {"name": "RewardSpots", "children": []}
    refs = []
    for i, (zone, position, block) in enumerate(REWARD_SPOTS, start=1):
        name = "%sSpot%d" % (name_prefix, i)
        spots["children"].append({"name": name, "position": position,
                                  "components": [{"type": "RewardPosition",
                                                  "zoneBlock": "@Zones/%s/%s%s:Block" % (zone, block_prefix, block)}]})
        refs.append("@RewardSpots/%s:RewardPosition" % name)
    scene["objects"].append(spots)
    for top in scene["objects"]:
        if top.get("name") == "GameManager":
            for component in top.get("components", []):
                if component.get("type") == "GameManager":
                    component["rewardLocations"] = refs


def write_tutorial_of_restaurant_1():
    """The second tutorial's scene stands in for restaurant 1 (it is what a new player opens), so it is restaurant 1
    itself, under the same saved names: a player keeps what was bought when the tutorial switch changes. On top of
    restaurant 1 it carries the guided first session (see add_tutorial)."""
    with open(SCENES + "Restaurant1.json") as f:
        scene = json.load(f)
    add_tutorial(scene)
    with open(SCENES + "Restaurant1Tutorial.json", "w") as f:
        json.dump(scene, f, indent=2)
        f.write("\n")


# The one-time hints of the tutorial (the upgrade hands, the reward-track hint) run in every restaurant: each scene
# carries a tutorial that only holds the hints, pointing at the HUD's guide objects. Such a tutorial reads a step
# short of the end as the end, so a player who never had the guided session sees the whole HUD.
TUTORIAL_HUD = {"tutorialText": "@HUD/TutorialText:Text", "upgradeHand": "@HUD/UpgradeButton/UpgradeHand",
                "skinHand": "@HUD/RightButtons/SkinButton/SkinHand",
                "battlePassOpenTutPanel": "@HUD/RightButtons/BattlePassButton/BattlePassOpenTutPanel"}


def tutorial_hints():
    return {"name": "TutorialHints", "components": [dict({"type": "TutorialManager", "hintsOnly": True}, **TUTORIAL_HUD)]}


# The guided first session of restaurant 1. The steps and where they stand:
#   0  the cash desk and the first table are bought (both free); the table's purchase raises the step;
#   1  the volume in front of the cash desk: standing there seats the head of the burger line at the free table
#      (until the cashier is bought, nobody else seats customers);
#   2  the first customer sitting down at the table raises the step;
#   3  "Collect the garbage!": the volume at the table's trash side;
#   4  the volume at the trash bin (free here, so a new player can always throw the trash away);
#   5  the table's washing spot;
#   6  the cashier's buy point comes up 3 s later (free); buying it opens the upgrade and skin steps.
# A save that had bought the first table before the guide ran skips it (see TutorialManager).
# Both versions of the guide stand under the version switch: the second (the default) with the step volumes; the
# original with the hints only, whose catch-up puts the cashier's buy point up at once.
def tutorial_volume(name, position, radius, min_step, label):
    return {"name": name, "active": False, "position": position,
            "visual": {"shape": "ring", "size": [radius * 2, 0.05, radius * 2], "color": "#ffd23f", "label": label,
                       "order": 8},
            "components": [{"type": "SphereCollider", "isTrigger": True, "radius": radius},
                           {"type": "TutorialCollider", "destroyOnPlayerEnter": True, "minTutorialStep": min_step},
                           {"type": "IndicatorTarget"}],
            "children": [{"name": "Arrow", "position": [0, 2.2, 0],
                          "visual": {"shape": "arrow", "size": [0.7, 0.1, 0.7], "color": "#ffd23f", "order": 9}}]}


def add_tutorial(scene):
    guide = "@Tutorial/TutorialV2"
    steps = dict({"type": "TutorialManager",
                  "serveManuallyTutCollider": guide + "/ServeVolume:TutorialCollider",
                  "firstBlockTutCollider": guide + "/FirstTableVolume:TutorialCollider",
                  "trashBinTutCollider": guide + "/TrashBinVolume:TutorialCollider",
                  "firstBlockWashTutCollider": guide + "/WashVolume:TutorialCollider",
                  "cashier": "@Zones/Zone1/R1_Cashier:Block",
                  "firstBlock": "@Zones/Zone1/R1_Z1_Table1:Block"}, **TUTORIAL_HUD)
    original = tutorial_hints()
    original.update(name="TutorialOriginal", active=False)
    original["components"][0]["cashier"] = "@Zones/Zone1/R1_Cashier:Block"
    tutorial = {"name": "Tutorial",
                "components": [{"type": "TutorialVersion2Handler", "originalTutObjects": ["@Tutorial/TutorialOriginal"],
                                "newTutObjects": [guide]}],
                "children": [original,
                             {"name": "TutorialV2", "active": False, "components": [steps], "children": [
                                 tutorial_volume("ServeVolume", [-6, 0, -4.6], 0.7, 1, "serve"),
                                 tutorial_volume("FirstTableVolume", [-2, 0, -4.3], 0.6, 3, "collect"),
                                 tutorial_volume("TrashBinVolume", [-6, 0, 3.7], 0.6, 4, "throw"),
                                 tutorial_volume("WashVolume", [-2, 0, -4.3], 0.6, 5, "wash")]}]}
    scene["objects"] = [top for top in scene["objects"] if top.get("name") != "TutorialHints"]
    # Before the block registry, whose start makes the first customers: they read the step.
    at = next(i for i, top in enumerate(scene["objects"]) if top.get("name") == "EventManager") + 1
    scene["objects"].insert(at, tutorial)

    # The cashier works at the cash desk once bought; until then the player serves there by hand. Its cover (shown
    # until its buy point comes up) holds the hand service volume in front of the cash desk.
    cashier = {"template": "PostBlock", "name": "R1_Cashier", "position": [-8.5, 0, -3],
               "fields": {"Block": {"blockName": "R1_Cashier", "zoneName": "Zone1", "sortID2": -1, "blockType": "Other",
                                    "starRewardCount": 0, "effectiveInGameProgress": False,
                                    "assistantSelectable": False, "zoomOnVisible": True,
                                    "onBuildingUnlocked": [
                                        {"target": guide + ":TutorialManager", "method": "ShowUpgradePanelTut"},
                                        {"target": guide + ":TutorialManager", "method": "SkinTutorialCanBeShown"},
                                        {"target": guide + ":TutorialManager", "method": "TutAfterCashier"}]}},
               "childOverrides": {"BuyPoint": {"fields": {"Builder": {"cost": 0, "buildingType": "Other",
                                                                      "isCleaner": False}}},
                                  "Building": {"visual": {"label": "cashier", "color": "#5c6bc0"}},
                                  "Cover": {"children": [{"name": "ServeCustomers", "position": [2.5, 0, -1.6],
                                                          "components": [{"type": "SphereCollider", "isTrigger": True,
                                                                          "radius": 1.0},
                                                                         {"type": "ServiceCustomerManually"}]}]}}}
    for top in scene["objects"]:
        if top.get("name") == "Zones":
            zone1 = top["children"][0]
            for block in zone1["children"]:
                if block.get("name") == "R1_Z1_Table1":
                    fields = block.setdefault("fields", {}).setdefault("Block", {})
                    fields.setdefault("onBuildingUnlocked", []).append({"target": guide + ":TutorialManager",
                                                                        "method": "StepUp"})
                    building = block.setdefault("childOverrides", {}).setdefault("Building", {})
                    building.setdefault("children", []).append(
                        {"name": "TutSeatVolume", "position": [-0.95, 0, 0],
                         "components": [{"type": "SphereCollider", "isTrigger": True, "radius": 0.3},
                                        {"type": "TutorialCollider", "StepPlusCustomerEnter": True,
                                         "destroyOnCustomerEnter": True, "minTutorialStep": 2}]})
                if block.get("name") == "R1_Z1_Bin1":
                    block["childOverrides"]["BuyPoint"]["fields"]["Builder"]["cost"] = 0
            zone1["children"].append(cashier)
        if top.get("name") == "CustomerManager":
            top["components"][0]["cashier"] = "@Zones/Zone1/R1_Cashier:Block"
    add_tutorial_staging(scene, tutorial, guide)
    retarget_hints(scene, [guide + ":TutorialManager", "@Tutorial/TutorialOriginal:TutorialManager"])


def retarget_hints(scene, tutorials):
    """Restaurant 1's scene calls into its hint-only tutorial; here they go to both versions of the guide (the one the
    version switch removes is skipped)."""
    def walk(value):
        if isinstance(value, dict):
            for key, item in value.items():
                if isinstance(item, list) and any(isinstance(c, dict) and c.get("target") == "@TutorialHints:TutorialManager"
                                                  for c in item):
                    calls = []
                    for call in item:
                        if isinstance(call, dict) and call.get("target") == "@TutorialHints:TutorialManager":
                            calls += [dict(call, target=t) for t in tutorials]
                        else:
                            calls.append(call)
                    value[key] = calls
                else:
                    walk(item)
        elif isinstance(value, list):
            for item in value:
                walk(item)
    walk(scene["objects"])


def find_block(scene, name):
    for top in scene["objects"]:
        if top.get("name") == "Zones":
            for zone in top["children"]:
                for block in zone.get("children", []):
                    if block.get("name") == name:
                        return "@Zones/%s/%s" % (zone["name"], name), block
    raise KeyError(name)


def on_building_unlocked(block, target, method):
    block.setdefault("fields", {}).setdefault("Block", {}).setdefault("onBuildingUnlocked", []).append(
        {"target": target, "method": method})


# The smaller pieces of the guide:
#   - a ring on the cash desk's buy point, the first place to walk to; it goes once the player has stepped on it (and
#     with the buy point, once the desk is bought);
#   - the "serve them" popup, queued whenever the cash desk's volume comes up (step 1);
#   - the first table asks for no washing while it waits for its first guest, and asks at once from the moment a
#     guest leaves it (the wash step follows the trash);
#   - the bar cleaner's first order comes without the usual wait, the camera showing the spray supplies;
#   - the map hint 5 s after zone 2 opens, and a hand on the map's close button a second later.
def add_tutorial_staging(scene, tutorial, guide):
    v2 = tutorial["children"][1]
    desk_path, desk = find_block(scene, "R1_CashDesk")
    desk.setdefault("childOverrides", {}).setdefault("BuyPoint", {}).setdefault("children", []).append(
        {"name": "StartRing", "visual": {"shape": "ring", "size": [2.2, 0.05, 2.2], "color": "#ffd23f", "label": "start",
                                         "order": 8},
         # Wider than the buy point, so the player steps on the ring before the desk is bought.
         "components": [{"type": "SphereCollider", "isTrigger": True, "radius": 1.1}, {"type": "DestoryOnPlayerEnter"}]})
    for volume in v2["children"]:
        if volume["name"] == "ServeVolume":
            volume["children"].append({"name": "ServeTutPanel",
                                       "components": [{"type": "TutPanel", "panel": "@HUD/Panels/ServeTutPanel"}]})

    table_path, table = find_block(scene, "R1_Z1_Table1")
    washing = guide + "/FirstTableWashing"
    v2["children"].append({"name": "FirstTableWashing", "components": [
        {"type": "MakeTrashGeneratorImmediate", "trashGen": table_path + "/Building:TrashGenerator"},
        {"type": "MakeTrashGeneratorUnImmediate", "trashGen": table_path + "/Building:TrashGenerator"}]})
    on_building_unlocked(table, washing + ":MakeTrashGeneratorUnImmediate", "MakeUnImmediate")
    overrides = table.setdefault("childOverrides", {})
    for seat in ("Seat1", "Seat2"):
        fields = overrides.setdefault("Building/" + seat, {}).setdefault("fields", {})
        fields.setdefault("GeneralCustomerIntract", {}).setdefault("onCustomerExit", []).append(
            {"target": washing + ":MakeTrashGeneratorImmediate", "method": "MakeImmediate"})

    cleaner_path, cleaner = find_block(scene, "R1_Z2_BarCleaner")
    building = cleaner.setdefault("childOverrides", {}).setdefault("Building", {})
    building.setdefault("children", []).append(
        {"name": "SupplyArrow", "active": False, "position": [0, 2.2, 0],
         "visual": {"shape": "arrow", "size": [0.7, 0.1, 0.7], "color": "#ffd23f", "order": 9}})
    tutorial["children"].append({"name": "BarCleanerTut", "components": [
        {"type": "BarCleanerTut", "cleaningStuffArrow": cleaner_path + "/Building/SupplyArrow",
         "cleanerRequestHandler": cleaner_path + "/Building/SprayOrder:BarCleanerRequestHandler"}]})
    on_building_unlocked(cleaner, "@Tutorial/BarCleanerTut:BarCleanerTut", "OnBuildingUnlocked")

    _, zone2 = find_block(scene, "R1_Zone2")
    tutorial["children"].append({"name": "MapTutorial", "components": [
        {"type": "MapTutorialWithDelay", "mapTutPanel": "@HUD/RightButtons/MapButton/MapTutBox",
         "closeHandTut": "@HUD/Panels/Map3DPanel/CloseHand"}]})
    on_building_unlocked(zone2, "@Tutorial/MapTutorial:MapTutorialWithDelay", "ShowTutorial")


# The staged promotional scenes, opened only by name (tidytables --scene PromoSnake): each keeps restaurant 1's
# ground, walls, player, joystick and HUD, brings the run-long services of the loader scene (so it runs when opened
# directly; the coins it pays go into the save's wallet) and drops restaurant 1's customers, producers and timers.
# Saved names get the scene's own prefix, so their blocks' "Builder_{name}_Unlocked" keys are their own.
PROMO_SERVICES = ("PlayerPrefsManager", "RemoteConfigManager", "LocalizationManager", "AudioManager", "AdManager",
                  "MetaManager", "ShopManager")
PROMO_KEPT = ("GameManager", "EventManager", "Main Camera", "Player", "JoystickCanvas", "HUD", "Floor", "Zones",
              "PlayerArea")
PROMO_KEPT_AREA = ("Keyboard", "WalkableFloor", "Walls", "PetSpot")
PROMO_TABLES = ("Z1_Table1", "Z1_Table2", "Z1_Table3", "Z1_Table4", "Z1_BigTable1")


def promo_base(source, prefix, tables=()):
    with open(SCENES + "Loader.json") as f:
        loader = json.load(f)
    objects = [copy.deepcopy(o) for o in loader["objects"] if o.get("name") in PROMO_SERVICES]
    # Tables hang on the cash desk's block, so it comes with them.
    keep_names = ["R1_" + t for t in tables] + (["R1_CashDesk"] if tables else [])
    for top in source["objects"]:
        name = top.get("name")
        if name not in PROMO_KEPT and top.get("template") != "ScenePools" and not (tables and name == "BlockManager"):
            continue
        o = copy.deepcopy(top)
        if top.get("template") == "ScenePools":
            # A staged scene's few tables make their trash as they go; the full restaurant's pieces are not laid by.
            o.pop("fields", None)
        if name == "GameManager":
            fields = o["components"][0]
            fields["rewardLocations"] = []
            fields.pop("investorZone3", None)
        elif name == "BlockManager":
            o["components"][0]["zones"] = ["@Zones/Zone1"]
        elif name == "Zones":
            zone1 = o["children"][0]
            kept = []
            for child in zone1.get("children", []):
                if child.get("name") == "Ground" or child.get("name") in keep_names:
                    kept.append(child)
            zone1["children"] = kept
            o["children"] = [zone1]
        elif name == "PlayerArea":
            o["children"] = [c for c in o["children"] if c.get("name") in PROMO_KEPT_AREA]
        elif name == "HUD":
            # No daily-reward calendar interrupts a recording.
            o.setdefault("childOverrides", {})["DailyReward"] = {"active": False}
            # The delivery spot and its reward panel stay behind with the rest of the floor.
            ui_fields = o.get("fields", {}).get("UIManager", {})
            ui_fields.pop("deliveryCustomerPanel", None)
            if not ui_fields:
                o.get("fields", {}).pop("UIManager", None)
            if "fields" in o and not o["fields"]:
                del o["fields"]
        objects.append(o)
    scene = {"objects": objects}
    retarget_hints(scene, [])  # No tutorial in a staged scene: its hints are not called.
    text = json.dumps(scene).replace("R1_", prefix)
    return json.loads(text)


def find_object(scene, name):
    for o in scene["objects"]:
        if o.get("name") == name:
            return o
    raise KeyError(name)


def marker(name, position, rotation=None, label=None):
    o = {"name": name, "position": position}
    if rotation is not None:
        o["rotation"] = rotation
    if label is not None:
        o["visual"] = {"shape": "label", "size": [2.5, 0.1, 0.5], "color": "#37474f", "label": label, "order": 5}
    return o


def promo_canvas(buttons, extra=()):
    """A screen canvas of the recording's own buttons: (name, label, target, method, x, y)."""
    children = []
    for name, label, target, method, x, y in buttons:
        children.append({"name": name, "components": [
            {"type": "UIRect", "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0],
             "anchoredPosition": [x, y], "sizeDelta": [260, 110]},
            {"type": "Image", "sprite": "rounded", "color": "#5d4037"},
            {"type": "Button", "onClick": [{"target": target, "method": method}]},
            {"type": "Animator"}],
            "children": [{"name": "Label", "components": [
                {"type": "UIRect", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
                {"type": "Text", "text": label, "fontSize": 34, "color": "#ffffff", "alignment": "MiddleCenter", "raycastTarget": False}]}]})
    children.extend(extra)
    return {"name": "PromoCanvas", "components": [
        {"type": "UIRect", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0], "anchoredPosition": [0, 0]},
        {"type": "Canvas", "renderMode": "ScreenSpace", "referenceResolution": [1080, 1920],
         "matchWidthOrHeight": 0.5, "sortingOrder": 0}], "children": children}


def reward_panel(name, text):
    return {"name": name, "active": False, "components": [
        {"type": "UIRect", "anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "pivot": [0.5, 0.5],
         "anchoredPosition": [0, 200], "sizeDelta": [700, 300]},
        {"type": "Image", "sprite": "rounded", "color": "#4527a0"}],
        "children": [{"name": "Title", "components": [
            {"type": "UIRect", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
            {"type": "Text", "text": text, "fontSize": 48, "color": "#ffffff", "alignment": "MiddleCenter", "raycastTarget": False}]}]}


def use_runner_camera(scene, prefix):
    """The runner camera in place of the restaurant's, its tour markers, and the HUD's zoom button on it."""
    camera = find_object(scene, "Main Camera")
    camera["components"] = [c for c in camera["components"] if c["type"] != "ZoomManager"]
    camera["components"].append({"type": "RunnerZoomManager2", "target": "@Player",
                                 "bigVac": "@%sTour/BigVac" % prefix, "secondPos": "@%sTour/SecondPos" % prefix})
    scene["objects"].append({"name": prefix + "Tour", "children": [
        marker("BigVac", [-6, 9, -11], [35, 20, 0]),
        marker("SecondPos", [6, 12, -13], [45, -20, 0])]})
    hud = find_object(scene, "HUD")
    hud.setdefault("childOverrides", {})["ZoomButton"] = {
        "fields": {"Button": {"onClick": [{"target": "@Main Camera:RunnerZoomManager2", "method": "ToggleZoom"}]}}}


def player_children(scene, children):
    find_object(scene, "Player").setdefault("children", []).extend(children)


def add_promo_snake(scene):
    prefix = "PSnake_"
    use_runner_camera(scene, prefix)
    find_object(scene, "Player")["position"] = [0, 0, -5.5]
    levels = [1.0, 1.2, 1.4, 1.6, 1.8]
    head = {"name": "Head", "position": [0, 0.5, -1.3],
            "visual": {"shape": "circle", "size": [0.9, 0.3, 0.9], "color": "#f2eb3b", "label": "vacuum", "order": 4},
            "components": [
                {"type": "SphereCollider", "isTrigger": True, "radius": 0.4},
                {"type": "MeshRenderer", "materials": [{"name": "Vacuum", "color": [0.95, 0.92, 0.23, 1]}]},
                {"type": "SnakeStackManager", "stackCellSize": 1.0,
                 "collectingVolumes": ["@Player/Vacuum/Head/Volume%d" % n for n in range(1, 6)],
                 "vacuumModels": ["@Player/Vacuum/Head/Model%d" % n for n in range(1, 6)],
                 "bagPrefab": "SnakeBag",
                 "upgradeVFX": "@Player/Vacuum/Head/UpgradeVFX:ParticleSystem",
                 "moneyVFX": "@Player/Vacuum/Head/MoneyVFX:ParticleSystem",
                 "puffVFX": "@PSnake_Bin/Puff:ParticleSystem",
                 "binAnim": "@PSnake_Bin:Animator",
                 "vacuumMaterial": "@Player/Vacuum/Head:MeshRenderer",
                 "dirtCounter": "@PSnake_DirtyFloor:SnakeDirtyFloor",
                 "fullBadge": "@Player/Vacuum/Head/FullBadge"}],
            "children": [{"name": "Volume%d" % n, "components": [
                {"type": "SphereCollider", "isTrigger": True, "radius": r}]} for n, r in zip(range(1, 6), levels)]
            + [{"name": "Model%d" % n, "visual": {"shape": "ring", "size": [r * 1.6, 0.1, r * 1.6],
                                                  "color": "#fbc02d", "order": 4}}
               for n, r in zip(range(1, 6), levels)]
            + [{"name": "FullBadge", "position": [0, 2.4, 0],
                "visual": {"shape": "label", "size": [1.6, 0.1, 0.5], "color": "#d32f2f", "label": "FULL",
                           "order": 6}},
               {"name": "UpgradeVFX", "components": [{"type": "ParticleSystem", "loop": False}]},
               {"name": "MoneyVFX", "components": [{"type": "ParticleSystem", "loop": False}]}]}
    player_children(scene, [{"name": "Vacuum", "children": [head]}])
    litter = []
    for i in range(60):
        x = -7.5 + (i % 10) * 1.6
        z = -3.2 + (i // 10) * 1.3
        litter.append({"name": "Piece%d" % (i + 1), "position": [round(x, 2), 0.1, round(z, 2)],
                       "visual": {"shape": "box", "size": [0.25, 0.1, 0.2], "color": "#6d4c41", "order": 3},
                       "components": [{"type": "SphereCollider", "isTrigger": True, "radius": 0.15},
                                      {"type": "SnakeCollectable"}]})
    scene["objects"] += [
        {"name": prefix + "DirtyFloor", "position": [0, 0.01, 0],
         "visual": {"shape": "box", "size": [16, 0.02, 8], "color": [0.45, 0.33, 0.2, 1], "order": 1},
         "components": [
             {"type": "MeshRenderer", "materials": [{"name": "Dirt", "color": [0.45, 0.33, 0.2, 1]}]},
             {"type": "SnakeDirtyFloor", "sizeX": 16, "sizeZ": 8, "cellsPerUnit": 5, "cleanRadius": 1.0,
              "cleaners": ["@Player/Vacuum/Head/Volume%d" % n for n in range(1, 6)],
              "dirtTint": "@PSnake_DirtyFloor:MeshRenderer"}]},
        {"name": prefix + "Litter", "children": litter},
        {"name": prefix + "Bin", "tag": "TakeObject", "position": [4.5, 0, -6],
         "visual": {"shape": "rounded", "size": [2.2, 1.2, 2.2], "color": "#2e7d32", "label": "bin", "order": 2},
         "components": [{"type": "BoxCollider", "isTrigger": True, "size": [2.6, 2, 2.6], "center": [0, 1, 0]},
                        {"type": "Animator"},
                        {"type": "VideoAdTrashBin", "trashDestination": "@PSnake_Bin/Destination",
                         "trashBinLid": "@PSnake_Bin/Lid"}],
         "children": [{"name": "Lid", "position": [0, 1.3, -1.1],
                       "visual": {"shape": "box", "size": [2.2, 0.1, 2.2], "color": "#1b5e20", "order": 3}},
                      {"name": "Destination", "position": [0, 0.6, 0]},
                      {"name": "Puff", "components": [{"type": "ParticleSystem", "loop": False}]}]},
        {"name": prefix + "UpgradePad", "position": [-5.5, 0, -6],
         "visual": {"shape": "rounded", "size": [2.5, 0.05, 2.5], "color": "#7e57c2", "label": "upgrade",
                    "order": 1},
         "components": [{"type": "BoxCollider", "isTrigger": True, "size": [2.5, 2, 2.5], "center": [0, 1, 0]},
                        {"type": "UpgradeZone", "upgradeButton": "@PromoCanvas/UpgradeButton",
                         "label": "@PromoCanvas/UpgradeButton/Label:Text"}]},
        promo_canvas([("UpgradeButton", "Upgrade", "@PSnake_UpgradePad:UpgradeZone", "OnUpgradeBtnClicked", 410, 420),
                      ("RotateButton", "Turn view", "@Main Camera:RunnerZoomManager2", "ToggleRotation", 40, 40)]),
    ]


def add_promo_camera(scene):
    prefix = "PCam_"
    use_runner_camera(scene, prefix)
    player_children(scene, [
        {"name": "HeldMachine", "active": False, "position": [0, 0.5, 0.9],
         "visual": {"shape": "box", "size": [0.8, 0.6, 0.5], "color": "#00897b", "label": "machine", "order": 4}},
        {"name": "OldCar", "position": [0, 0.05, 0],
         "visual": {"shape": "rounded", "size": [1.2, 0.1, 1.8], "color": "#9e9e9e", "order": 2}},
        {"name": "NewCar", "active": False, "position": [0, 0.05, 0],
         "visual": {"shape": "rounded", "size": [1.3, 0.1, 2.0], "color": "#e53935", "order": 2}}])
    for wall in find_object(scene, "PlayerArea")["children"]:
        if wall.get("name") == "Walls":
            for w in wall["children"]:
                w.setdefault("components", []).append({"type": "border"})
    crowd = [{"name": "Fan%d" % (i + 1), "position": [round(-3 + i * 1.2, 2), 0, 6.5],
              "visual": {"shape": "circle", "size": [0.7, 1.6, 0.7], "color": "#ffb74d", "order": 4},
              "components": [{"type": "Animator"}, {"type": "AnimDelay"}]} for i in range(5)]
    scene["objects"] += [
        {"name": prefix + "Setup", "components": [{"type": "EnableVacuum"}]},
        {"name": prefix + "Crowd", "children": crowd},
        {"name": prefix + "Machine", "position": [4, 0, 4],
         "components": [{"type": "BoxCollider", "isTrigger": True, "size": [1.5, 2, 1.5], "center": [0, 1, 0]},
                        {"type": "TakeMachine", "machines": ["@PCam_Machine/Model"],
                         "playerCurrentMachine": "@Player/HeldMachine", "thisMachine": "@PCam_Machine/Model",
                         "twoHandAnim": True, "playerAnim": "@Player/SkinParent/Body:Animator",
                         "animatorController": "TwoHands"}],
         "children": [{"name": "Model", "visual": {"shape": "box", "size": [0.9, 0.8, 0.6], "color": "#00897b",
                                                   "label": "machine", "order": 3}}]},
        {"name": prefix + "CarChange", "position": [-4, 0, 4],
         "visual": {"shape": "rounded", "size": [1.5, 0.05, 1.5], "color": "#e53935", "label": "new car", "order": 1},
         "components": [{"type": "CarChange", "oldCar": ["@Player/OldCar"], "newCar": ["@Player/NewCar"],
                         "anim": "@Player/SkinParent/Body:Animator"}]},
        promo_canvas([("CarButton", "New car", "@PCam_CarChange:CarChange", "ChangeCar", 320, 40),
                      ("RotateButton", "Turn view", "@Main Camera:RunnerZoomManager2", "ToggleRotation", 40, 40)]),
    ]


def add_promo_carpet(scene):
    prefix = "PCarpet_"
    player_children(scene, [{"name": "VacuumHead", "position": [0, 0.3, 1.0],
                             "components": [{"type": "SphereCollider", "isTrigger": True, "radius": 1.2},
                                            {"type": "VacuumMagnet", "trashTarget": "@Player/VacuumHead"}]}])
    trash = []
    for i in range(24):
        trash.append({"template": "LooseTrash", "name": "Trash%d" % (i + 1),
                      "position": [round(-9 + (i % 8) * 2.4, 2), 0.1, round(-6 + (i // 8) * 1.2, 2)]})
    tables = ["@Zones/Zone1/%s%s:Block" % (prefix, t) for t in PROMO_TABLES]
    machine = lambda name, x, label: {"name": name, "position": [x, 0, 4.5],
                                      "visual": {"shape": "box", "size": [1, 1, 0.8], "color": "#00838f",
                                                 "label": label, "order": 3}}
    builder = lambda name, x, label: {"name": name, "position": [x, 0, 6],
                                      "visual": {"shape": "rounded", "size": [1.6, 0.05, 1.6], "color": "#43a047",
                                                 "label": label, "order": 1}}
    scene["objects"] += [
        {"name": prefix + "Trash", "children": trash},
        {"name": prefix + "Machines", "children": [machine("SoapMachine", 1.5, "soap"),
                                                    machine("DryMachine", 3.5, "dry")]},
        builder(prefix + "SoapBuilder", 1.5, "soap machine"),
        builder(prefix + "DryBuilder", 3.5, "dry machine"),
        {"name": prefix + "Effects", "children": [
            {"name": "Clean", "components": [{"type": "ParticleSystem", "loop": False}]},
            {"name": "Money", "components": [{"type": "ParticleSystem", "loop": False}]}]},
        # The second beat's start switches the vacuum off and the first beat's switches it on: the scene opens on
        # the first beat, and each space press plays the second.
        {"name": prefix + "Story", "components": [
            {"type": "CarpetVideo2", "soapBuilder": "@PCarpet_SoapBuilder", "dryBuilder": "@PCarpet_DryBuilder",
             "moneyVFX": "@PCarpet_Effects/Money:ParticleSystem", "tablesBuilder": tables,
             "machines": ["@PCarpet_Machines/SoapMachine", "@PCarpet_Machines/DryMachine"]},
            {"type": "CarpetVideo1", "allTrash": "@PCarpet_Trash", "soapBuilder": "@PCarpet_SoapBuilder",
             "dryBuilder": "@PCarpet_DryBuilder", "cleanVFX": "@PCarpet_Effects/Clean:ParticleSystem"}]},
        {"name": prefix + "RewardBox", "position": [-4.5, 0, 4.5],
         "components": [{"type": "SphereCollider", "isTrigger": True, "radius": 0.8},
                        {"type": "RewardBox", "rewardType": "Skin", "skinPanel": "@PromoCanvas/SkinPanel",
                         "petPanel": "@PromoCanvas/PetPanel", "carPanel": "@PromoCanvas/CarPanel",
                         "vfx": "@PCarpet_Effects/Clean:ParticleSystem", "box": "@PCarpet_RewardBox/Box"}],
         "children": [{"name": "Box", "position": [0, 0.5, 0],
                       "visual": {"shape": "box", "size": [0.9, 0.9, 0.9], "color": "#ab47bc", "label": "gift",
                                  "order": 4},
                       "components": [{"type": "RotatorX", "minSpeed": 40, "maxSpeed": 40}]}]},
        promo_canvas([], [reward_panel("SkinPanel", "New skin!"), reward_panel("PetPanel", "New pet!"),
                          reward_panel("CarPanel", "New car!")]),
    ]


def add_third_beat(scene, prefix):
    """The carpet story's third beat: two tables busy from the start, the other offered at each space press."""
    tables = ["@Zones/Zone1/%s%s:Block" % (prefix, t) for t in PROMO_TABLES]
    scene["objects"] += [
        {"name": prefix + "Money", "components": [{"type": "ParticleSystem", "loop": False}]},
        {"name": prefix + "Story", "components": [
            {"type": "CarpetVideo3", "moneyVFX": "@%sMoney:ParticleSystem" % prefix, "busyTables": tables[:2],
             "newTables": tables[2:], "machines": ["@Player/HeldMachine"]}]}]


def write_promo_scenes(source):
    for name, prefix, tables, add in (
            ("PromoCamera", "PCam_", PROMO_TABLES, add_promo_camera),
            ("PromoSnake", "PSnake_", (), add_promo_snake),
            ("PromoCarpet", "PCarpet_", PROMO_TABLES, add_promo_carpet)):
        scene = promo_base(source, prefix, tables)
        add(scene)
        if name == "PromoCamera":
            add_third_beat(scene, prefix)
        with open(SCENES + name + ".json", "w") as f:
            json.dump(scene, f, indent=2)
            f.write("\n")


def main():
    write_tutorial_of_restaurant_1()
    with open(SCENES + "Restaurant1.json") as f:
        source = json.load(f)
    write_food_templates()
    write_extra_food_templates()
    for n, layout in RESTAURANTS.items():
        with open(SCENES + "Restaurant%d.json" % n, "w") as f:
            json.dump(make(n, layout, source), f, indent=2)
            f.write("\n")
    write_promo_scenes(source)


if __name__ == "__main__":
    main()
