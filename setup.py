"""The build of the Python package kalvora: its extension module is the CMake
target kalvora_python (src/python), built for the interpreter that runs pip;
the package's Python part and the shipped Stamm.dat go beside it. Build files
stay under build/pip."""

import os
import pathlib
import re
import shutil
import subprocess
import sys

from setuptools import Extension, setup
from setuptools.command.build_ext import build_ext

QUELLE = pathlib.Path(__file__).parent.resolve()
BAU = QUELLE / "build" / "pip"


class CMakeModul(build_ext):
    def build_extension(self, ext):
        cmake = BAU / "cmake"
        subprocess.run(["cmake", "-S", str(QUELLE), "-B", str(cmake), "-G", "Ninja",
                        "-DCMAKE_BUILD_TYPE=Release", "-DKALVORA_TESTS=OFF",
                        f"-DPython3_EXECUTABLE={sys.executable}"], check=True)
        subprocess.run(["cmake", "--build", str(cmake), "--target", "kalvora_python",
                        "-j", str(os.cpu_count() or 1)], check=True)
        ziel = pathlib.Path(self.get_ext_fullpath(ext.name))
        ziel.parent.mkdir(parents=True, exist_ok=True)
        shutil.copy2(cmake / "python" / "kalvora" / ziel.name, ziel)
        shutil.copy2(QUELLE / "dist" / "Stamm.dat", ziel.parent / "Stamm.dat")


# One version for the programs, this package, the Debian package and the
# manual pages: the project's in CMakeLists.txt.
VERSION = re.search(r"^project\(kalvora VERSION ([0-9.]+)",
                    (QUELLE / "CMakeLists.txt").read_text(), re.M).group(1)

BAU.mkdir(parents=True, exist_ok=True)
setup(
    version=VERSION,
    packages=["kalvora"],
    package_data={"kalvora": ["py.typed", "*.pyi"]},
    package_dir={"kalvora": "src/python/kalvora"},
    ext_modules=[Extension("kalvora._kalvora", sources=[])],
    cmdclass={"build_ext": CMakeModul},
    options={"build": {"build_base": str(BAU)}, "egg_info": {"egg_base": str(BAU)}},
)
