#!/usr/bin/env python3
"""Lays out restaurants 2 to 5 from restaurant 1's scene.

Each later restaurant keeps restaurant 1's floor plan (three zones, the same block groups, bins, producers, cleaners,
toilets, VIP tables, decorations and taxi stop) and gets its own main and second food, its own colours, buy costs
scaled by its income multiplier (buy points, VIP-table upgrades, the investor's reward), and saved-object names with
its own prefix (R2_, R3_, ...), so that no saved key is shared between restaurants. It also writes the item and dish
templates of the foods restaurant 1 does not serve, spreads each restaurant's stars over its blocks and copies
restaurant 1 into its tutorial scene (Restaurant1Tutorial), which a new player opens in its place.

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
    itself, under the same saved names: a player keeps what was bought when the tutorial switch changes."""
    with open(SCENES + "Restaurant1.json") as f:
        text = f.read()
    with open(SCENES + "Restaurant1Tutorial.json", "w") as f:
        f.write(text)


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


if __name__ == "__main__":
    main()
