import { useState } from 'react';
import { chooseFolder } from '../../../../core/bridge';
import type { Repository } from '@vantor/contract';
import type { LocalRepositoryPath } from '../../../../core/stores';
import { useToast } from '../../../../core/toast';

/** Points the repository at a folder on this device, chosen with the system's picker. */
export function useFolderPicker(repository: Repository, localPath: LocalRepositoryPath) {
  const { toast } = useToast();
  const [picking, setPicking] = useState(false);
  const pick = async () => {
    setPicking(true);
    try {
      const folder = await chooseFolder(
        `Locate the ${repository.name} working copy`,
        localPath.path ?? undefined,
      );
      if (folder) {
        localPath.set(folder);
        toast({ title: 'Working copy linked', description: folder, tone: 'success' });
      }
    } finally {
      setPicking(false);
    }
  };
  const unlink = () => {
    localPath.clear();
    toast({ title: 'Working copy unlinked' });
  };
  return { picking, pick: () => void pick(), unlink };
}
