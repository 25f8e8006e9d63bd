import { useState } from 'react';
import type { PullRequest } from '@vantor/contract';
import { Button, Input, Label, Textarea } from '../../../../kit';
import { useUpdatePullRequest } from '../api/use-update-pull-request';

/** The title and description in place of the header, saved together. */
export function InlineEditor({
  pullRequest,
  onClose,
}: {
  pullRequest: PullRequest;
  onClose: () => void;
}) {
  const [title, setTitle] = useState(pullRequest.title);
  const [description, setDescription] = useState(pullRequest.description ?? '');
  const update = useUpdatePullRequest(pullRequest.id);
  const changed =
    title.trim() !== pullRequest.title || description !== (pullRequest.description ?? '');
  const canSave = changed && title.trim() !== '' && !update.isPending;

  const save = () => {
    if (!canSave) return;
    update.mutate({ changes: { title: title.trim(), description } }, { onSuccess: onClose });
  };

  return (
    <form
      className="flex flex-col gap-3"
      onSubmit={(event) => {
        event.preventDefault();
        save();
      }}
    >
      <div className="flex items-center gap-2.5">
        <span className="shrink-0 text-xl text-fg-muted tabular-nums">#{pullRequest.number}</span>
        <Input
          size="lg"
          aria-label="Title"
          value={title}
          // The editor replaces the heading; the title is what the user came to change.
          autoFocus
          onChange={(event) => setTitle(event.target.value)}
          onKeyDown={(event) => {
            if (event.key === 'Escape') {
              event.preventDefault();
              onClose();
            }
          }}
          className="flex-1"
        />
      </div>
      <div className="flex flex-col gap-1.5">
        <Label htmlFor="pr-edit-description">Description</Label>
        <Textarea
          id="pr-edit-description"
          rows={5}
          placeholder="Explain what this branch changes. Markdown is supported."
          value={description}
          onChange={(event) => setDescription(event.target.value)}
        />
      </div>
      <div className="flex items-center gap-2">
        <Button
          type="submit"
          variant="primary"
          size="sm"
          disabled={!canSave}
          loading={update.isPending}
        >
          Save changes
        </Button>
        <Button size="sm" onClick={onClose}>
          Cancel
        </Button>
        {changed && <span className="text-sm text-warning">Unsaved changes</span>}
      </div>
    </form>
  );
}
