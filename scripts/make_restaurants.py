#!/usr/bin/env python3
"""Lays out restaurants 2 to 5 from restaurant 1's scene.

Each later restaurant keeps restaurant 1's floor plan (three zones, the same block groups, bins, producers, cleaners,
toilets, VIP tables, decorations and taxi stop) and gets its own main and second food, its own colours, buy costs
scaled by its income multiplier, and saved-object names with its own prefix (R2_, R3_, ...), so that no saved key is
shared between restaurants. It also writes the item and dish templates of the foods restaurant 1 does not serve.

Run from the repository root after changing Restaurant1.json:  python3 scripts/make_restaurants.py
"""
import copy
import json
import re
import sys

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
                       "visual": {"shape": "box", "size": [0.4, 0.2, 0.4], "color": item_colour, "order": 4},
                       "components": [{"type": "Item", "serviceType": SERVICE_OF[food]}]}, f, indent=2)
            f.write("\n")
        with open(TEMPLATES + dish + ".json", "w") as f:
            json.dump({"name": dish,
                       "visual": {"shape": "circle", "size": [0.5, 0.1, 0.5], "color": dish_colour, "order": 3}},
                      f, indent=2)
            f.write("\n")


def make(n, spec, source):
    main_food, main_service, main_word, main_plural = spec["main"]
    food_map = {"Burger": main_food}
    service_map = {"Hamber": main_service}
    prefab_map = {"BurgerItem": FOOD_TEMPLATES[main_food][0][0], "BurgerDish": FOOD_TEMPLATES[main_food][1][0]}
    words = [("burgers", main_plural), ("burger", main_word), ("Burger", main_word.capitalize())]
    if spec["second"] is not None:
        second_food, second_service, second_word, second_plural = spec["second"]
        food_map.update({"McCoffee": second_food, "Coffee": second_food})
        service_map["Coffe"] = second_service
        prefab_map.update({"CoffeeItem": FOOD_TEMPLATES[second_food][0][0],
                           "CoffeeDish": FOOD_TEMPLATES[second_food][1][0]})
        words += [("coffee machine", second_word + " oven"), ("coffee", second_word), ("Coffee", second_word.capitalize())]
    word_re = re.compile("|".join(re.escape(w) for w, _ in words))
    word_of = dict(words)

    def relabel(text):
        return word_re.sub(lambda m: word_of[m.group(0)], text)

    def walk(value, key=None):
        if isinstance(value, dict):
            out = {}
            for k, v in value.items():
                if k == "cost" and isinstance(v, (int, float)):
                    out[k] = int(v) * spec["multiplier"]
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
            return text
        return value

    scene = walk(copy.deepcopy(source))
    for top in scene["objects"]:
        if top.get("name") == "Zones":
            for zone, colour in zip(top["children"], spec["grounds"]):
                for child in zone.get("children", []):
                    if child.get("name") == "Ground" and "visual" in child:
                        child["visual"]["color"] = colour
        if top.get("name") == "PlayerArea":
            for child in top.get("children", []):
                if child.get("name") == "TaxiStop" and "visual" in child:
                    child["visual"]["label"] = "Taxi"
    add_floor_coins(scene)
    set_extra_food_machine(scene, n)
    return scene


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
    for spec in EXTRA_FOOD.values():
        if spec["colour"] is None:
            continue  # written with the foods above
        with open(TEMPLATES + spec["item"] + ".json", "w") as f:
            json.dump({"name": spec["item"],
                       "visual": {"shape": "circle", "size": [0.3, 0.4, 0.3], "color": spec["colour"], "order": 4},
                       "components": [{"type": "Item", "serviceType": spec["service"]}]}, f, indent=2)
            f.write("\n")


def set_extra_food_machine(scene, n):
    spec = EXTRA_FOOD.get(n)
    if spec is None:
        return

    def relabel(value):
        if isinstance(value, dict):
            for k, v in value.items():
                if k in ("label", "text") and isinstance(v, str):
                    value[k] = v.replace("Soda", spec["title"]).replace("soda", spec["word"])
                else:
                    relabel(v)
        elif isinstance(value, list):
            for v in value:
                relabel(v)

    def retype(value):
        if isinstance(value, dict):
            if value.get("type") == "GeneralProducerMachine":
                value["producerName"] = spec["producer"]
            if value.get("serviceType") == "ExtraFoodSoda":
                value["serviceType"] = spec["service"]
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
                if any(item["serviceType"] == spec["service"] for item in items):
                    component["producerItems"] = [i for i in items if i["serviceType"] != "ExtraFoodSoda"]
                    continue
                for item in items:
                    if item["serviceType"] == "ExtraFoodSoda":
                        item.update(serviceType=spec["service"], prefab=spec["item"], icon=spec["icon"])


# A few coin pieces lying near the entrance, for the player's first steps.
FLOOR_COINS = [[-8, 0, -5], [-8.6, 0, -4.2], [8, 0, -3.5]]


def add_floor_coins(scene):
    coins = {"name": "FloorCoins", "children": []}
    for i, position in enumerate(FLOOR_COINS, start=1):
        coins["children"].append({"template": "CollectableCoin", "name": "Coin%d" % i, "position": position})
    scene["objects"].append(coins)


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


def write_reward_spots_of_restaurant_1():
    for scene_name, name_prefix in (("Restaurant1", "R1_"), ("Restaurant1Tutorial", "R1T_")):
        with open(SCENES + scene_name + ".json") as f:
            scene = json.load(f)
        add_reward_spots(scene, "R1_", name_prefix)
        with open(SCENES + scene_name + ".json", "w") as f:
            json.dump(scene, f, indent=2)
            f.write("\n")


def main():
    if "--reward-spots-for-restaurant-1" in sys.argv[1:]:
        write_reward_spots_of_restaurant_1()
    with open(SCENES + "Restaurant1.json") as f:
        source = json.load(f)
    write_food_templates()
    write_extra_food_templates()
    for n, spec in RESTAURANTS.items():
        with open(SCENES + "Restaurant%d.json" % n, "w") as f:
            json.dump(make(n, spec, source), f, indent=2)
            f.write("\n")


if __name__ == "__main__":
    main()
