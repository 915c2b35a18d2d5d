#!/usr/bin/env python3
"""scripts/check-layers on small source trees: each broken rule gives its line, a clean tree none."""
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

SCRIPT = Path(__file__).resolve().parents[2] / "scripts" / "check-layers"

CLEAN = {
    "engine/core/Scene.h": "#include <vector>\n#include <glm/glm.hpp>\n#include \"engine/core/Ref.h\"\n",
    "engine/core/Ref.h": "#include <memory>\n",
    "engine/physics/bullet/PhysicsBullet.h": "#include <btBulletDynamicsCommon.h>\n",
    "engine/physics/RigidBody.cpp": "#include \"engine/physics/bullet/PhysicsBullet.h\"\n",
    "engine/window/Window.cpp": "#include <SDL2/SDL.h>\n#include <dlfcn.h>\n",
    "engine/text/Font.cpp": "#include <ft2build.h>\n#include FT_FREETYPE_H\n",
    "player/Player.h": "#include \"engine/core/Scene.h\"\n",
    "kitchen/Bun.h": "#include \"player/Player.h\"\n",
}


def run(files):
    with tempfile.TemporaryDirectory() as folder:
        root = Path(folder) / "src"
        for name, text in files.items():
            (root / name).parent.mkdir(parents=True, exist_ok=True)
            (root / name).write_text(text)
        result = subprocess.run([sys.executable, str(SCRIPT), str(root)], capture_output=True, text=True)
        return result.returncode, result.stdout.splitlines()


class CheckLayersTest(unittest.TestCase):
    def test_clean_tree_passes(self):
        self.assertEqual(run(CLEAN), (0, []))

    def test_each_broken_rule_names_file_and_line(self):
        cases = [
            ("engine/core/Scene.h", "#include <vector>\n#include <SDL2/SDL.h>\n", "src/engine/core/Scene.h:2: <SDL2/SDL.h> (SDL)"),
            ("engine/app/Prefs.cpp", "#include <nlohmann/json.hpp>\n", "src/engine/app/Prefs.cpp:1: <nlohmann/json.hpp> (nlohmann JSON) belongs to src/engine/content"),
            ("engine/physics/RigidBody.h", "#include \"engine/physics/bullet/PhysicsBullet.h\"\n", "src/engine/physics/RigidBody.h:1: \"engine/physics/bullet/PhysicsBullet.h\" includes a third-party header"),
            ("engine/render/Mesh.cpp", "#include \"engine/physics/bullet/PhysicsBullet.h\"\n", "src/engine/render/Mesh.cpp:1: \"engine/physics/bullet/PhysicsBullet.h\" includes a third-party header"),
            ("engine/core/Log.cpp", "#include \"player/Player.h\"\n", "src/engine/core/Log.cpp:1: the engine includes game code"),
            ("player/Player.cpp", "#include <unistd.h>\n", "src/player/Player.cpp:1: system header <unistd.h>"),
            ("player/Player.cpp", "#include <epoxy/gl.h>\n", "src/player/Player.cpp:1: <epoxy/gl.h> (OpenGL) belongs to src/engine/render/gl"),
            ("player/Grab.cpp", "#include \"kitchen/Bun.h\"\n", "src/player/Grab.cpp:1: include cycle between game folders: player -> kitchen -> player"),
            ("engine/core/Odd.cpp", "#include <boost/any.hpp>\n", "src/engine/core/Odd.cpp:1: <boost/any.hpp> is no known library"),
        ]
        for name, text, expected in cases:
            with self.subTest(name=name, expected=expected):
                code, lines = run({**CLEAN, name: text})
                self.assertEqual(code, 1)
                self.assertTrue(any(line.startswith(expected) for line in lines), lines)


if __name__ == "__main__":
    unittest.main()
