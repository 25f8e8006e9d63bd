import { useState } from 'react';
import { countLabel } from '../../../../core/format';
import { gitErrorMessage, useGitDiscard, useGitStage, useGitUnstage } from '../../../../core/git';
import { useToast } from '../../../../core/toast';

/** Staging, unstaging and the asked-for discard of files, with the toasts that report them. */
export function useFileActions(path: string, onDiscarded: (paths: readonly string[]) => void) {
  const { toast } = useToast();
  const stage = useGitStage(path);
  const unstage = useGitUnstage(path);
  const discard = useGitDiscard(path);
  const [discarding, setDiscarding] = useState<readonly string[] | null>(null);
  const failed = (title: string) => (error: unknown) =>
    toast({ title, description: gitErrorMessage(error), tone: 'danger' });

  return {
    stage: (files: readonly string[]) =>
      stage.mutate(files, { onError: failed('Could not stage') }),
    unstage: (files: readonly string[]) =>
      unstage.mutate(files, { onError: failed('Could not unstage') }),
    /** Opens the confirmation for these files. */
    askDiscard: (files: readonly string[]) => {
      discard.reset();
      setDiscarding(files);
    },
    discard: {
      files: discarding,
      busy: discard.isPending,
      error: discard.error,
      cancel: () => setDiscarding(null),
      confirm: () => {
        if (!discarding) return;
        discard.mutate(discarding, {
          onSuccess: () => {
            toast({ title: `Discarded ${countLabel(discarding.length, 'file')}` });
            onDiscarded(discarding);
            setDiscarding(null);
          },
          onError: failed('Could not discard'),
        });
      },
    },
  };
}
