import { GitMerge } from 'lucide-react';
import { useState } from 'react';
import type { PullRequest } from '@vantor/contract';
import { MergeMethod } from '../../../../core/vocabulary';
import {
  Button,
  Dialog,
  DialogBody,
  DialogContent,
  DialogDescription,
  DialogFooter,
  DialogHeader,
  DialogTitle,
  Input,
  Label,
  SegmentedControl,
} from '../../../../kit';
import { useMergePullRequest } from '../api/use-merge-pull-request';
import { MergeConditions } from '../merge-conditions';
import { defaultCommitSubject, MERGE_STRATEGIES, type MergeState } from '../merge-rules';

export interface MergeDialogProps {
  pullRequest: PullRequest;
  state: MergeState;
  open: boolean;
  onOpenChange: (open: boolean) => void;
}

export function MergeDialog({ open, onOpenChange, ...props }: MergeDialogProps) {
  return (
    <Dialog open={open} onOpenChange={onOpenChange}>
      {/* Mounted only while open, so that every opening starts from the defaults. */}
      {open && <MergeForm {...props} onDone={() => onOpenChange(false)} />}
    </Dialog>
  );
}

function MergeForm({
  pullRequest,
  state,
  onDone,
}: Omit<MergeDialogProps, 'open' | 'onOpenChange'> & { onDone: () => void }) {
  const merge = useMergePullRequest(pullRequest.id);
  const [strategy, setStrategy] = useState<MergeMethod>('merge');
  const [subject, setSubject] = useState(() => defaultCommitSubject('merge', pullRequest));
  const [subjectTyped, setSubjectTyped] = useState(false);
  const canSubmit = state.canMerge && subject.trim() !== '' && !merge.isPending;

  return (
    <DialogContent size="md">
      <DialogHeader>
        <DialogTitle>Merge #{pullRequest.number}</DialogTitle>
        <DialogDescription>
          {pullRequest.source_branch} → {pullRequest.target_branch}
        </DialogDescription>
      </DialogHeader>
      <form
        className="contents"
        onSubmit={(event) => {
          event.preventDefault();
          if (!canSubmit) return;
          merge.mutate({ strategy, commitTitle: subject.trim() }, { onSuccess: onDone });
        }}
      >
        <DialogBody className="flex flex-col gap-4">
          <div className="flex flex-col gap-1.5">
            <span className="text-sm font-medium text-fg-2">Strategy</span>
            <SegmentedControl<MergeMethod>
              block
              aria-label="Merge strategy"
              items={MergeMethod.values.map((value) => ({
                value,
                label: MergeMethod.label(value),
              }))}
              value={strategy}
              onValueChange={(next) => {
                setStrategy(next);
                if (!subjectTyped) setSubject(defaultCommitSubject(next, pullRequest));
              }}
            />
            <p className="text-sm text-fg-3">{MERGE_STRATEGIES[strategy].description}</p>
          </div>
          <div className="flex flex-col gap-1.5">
            <Label htmlFor="merge-commit-subject">Commit subject</Label>
            <Input
              id="merge-commit-subject"
              value={subject}
              onChange={(event) => {
                setSubject(event.target.value);
                setSubjectTyped(true);
              }}
            />
          </div>
          {state.blockers.length > 0 && <MergeConditions state={{ ...state, satisfied: [] }} />}
        </DialogBody>
        <DialogFooter>
          <Button onClick={onDone}>Cancel</Button>
          <Button
            type="submit"
            variant="primary"
            disabled={!canSubmit}
            loading={merge.isPending}
            leftIcon={<GitMerge className="size-3.5" />}
          >
            {MERGE_STRATEGIES[strategy].actionLabel}
          </Button>
        </DialogFooter>
      </form>
    </DialogContent>
  );
}
